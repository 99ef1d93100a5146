#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zestivo {

enum class VideoResult { Finished, Skipped, Failed };

/// The ad service that is started with a game id, and answers each showing with its result.
class EngineAdService {
public:
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    virtual ~EngineAdService() = default;

    virtual bool isSupported() const = 0;
    virtual bool isStarted() const = 0;
    virtual void start(const std::string& gameId, bool testMode) = 0;
    virtual bool hasVideo(std::string_view placement) const = 0;
    virtual void show(std::string_view placement, std::function<void(VideoResult)> onEnd) = 0;
};

/// The ad network that is started with a key, loads one video at a time and reports in words.
class AdNetwork {
public:
    // An event's text contains one of these.
    static constexpr const char* kLoaded = "LOADEDREWARDED";
    static constexpr const char* kLoadFailed = "LOADREWARDEDFAILED";
    static constexpr const char* kApproved = "REWARDAPPROVED";
    static constexpr const char* kVideoClosed = "HIDDENREWARDED";
    static constexpr const char* kClosed = "HIDDEN";

    using Listener = std::function<void(const std::string& event)>;

    virtual ~AdNetwork() = default;

    virtual void start(const std::string& key) = 0;
    virtual void reportTo(Listener listener) = 0;
    virtual bool hasVideo() const = 0;
    virtual void loadVideo() = 0;
    virtual void showVideo() = 0;
};

} // namespace zestivo
