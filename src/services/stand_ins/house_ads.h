/*
 * Declares two services that differ in what makes a video available: HouseEngineAds needs one call
 * of start, HouseAdNetwork a loadVideo before each showing. Both also need a screen that can open.
 */
#pragma once

#include "services/outside/video_services.h"

// Both ad services, played by the house clip. They need no network, and ignore their identifiers.

namespace zestivo {

class HouseEngineAds final : public EngineAdService {
public:
    bool isSupported() const override { return true; }
    bool isStarted() const override { return started_; }
    void start(const std::string&, bool) override { started_ = true; }
    bool hasVideo(std::string_view placement) const override;
    void show(std::string_view placement, std::function<void(VideoResult)> onEnd) override;

private:
    bool started_ = false;
};

class HouseAdNetwork final : public AdNetwork {
public:
    // Nothing to start here: loadVideo is what makes a video available.
    void start(const std::string&) override {}
    void reportTo(Listener listener) override { listener_ = std::move(listener); }
    bool hasVideo() const override;
    void loadVideo() override;
    void showVideo() override;

private:
    void report(const char* event) const;

    // Empty until reportTo is called; events reported before that are dropped.
    Listener listener_;
    bool loaded_ = false;
};

} // namespace zestivo
