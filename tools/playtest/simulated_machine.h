#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"
#include "platform/curl_network.h"

// The parts of the machine that a driven game has in place of the real ones.

namespace zestivo {

/// Makes no sound, and notes what would have been heard.
class RecordingSpeaker final : public Speaker {
public:
    /// How often a sound, such as "sounds/coin", has been started.
    int timesPlayed(std::string_view path) const;
    /// Whether that sound is looping now and is not paused.
    bool isLooping(std::string_view path) const;
    /// The sounds that are looping now and are not paused.
    std::vector<std::string> looping() const;
    float listenerVolume() const { return listenerVolume_; }
    void forgetPlayed() { timesPlayed_.clear(); }
    /// By path, how often each sound has been started since it was last forgotten.
    const std::map<std::string, int, std::less<>>& played() const { return timesPlayed_; }

    void play(int voice, Sound sound, float volume, bool loops) override;
    void stop(int voice) override { voices_.erase(voice); }
    void setPaused(int voice, bool paused) override;
    void setVolume(int, float) override {}
    void setLoop(int voice, bool loops) override;
    void setListenerVolume(float volume) override { listenerVolume_ = volume; }

private:
    struct Voice {
        Sound sound;
        bool loops = false;
        bool paused = false;
    };

    std::map<std::string, int, std::less<>> timesPlayed_;
    std::map<int, Voice> voices_;
    float listenerVolume_ = 1;
};

/// Makes real requests. Simulated frames are far quicker than real ones, so it holds them up for an answer:
/// a prompt one always arrives in the frame after its request.
class PatientNetwork final : public Network {
public:
    bool reachable = true;

    void get(int id, const std::string& address, float timeoutSeconds) override;
    void cancel(int id) override { network_.cancel(id); }
    std::vector<Finished> poll() override;
    bool isReachable() override { return reachable; }

private:
    CurlNetwork network_;
    bool hasNewRequest_ = false;
};

/// A desktop whose clock is set by hand, and which only notes what it is asked to do.
class SimulatedDevice final : public Device {
public:
    struct Screenshot {
        std::string file;
        int scale;
    };

    std::string folder;
    DeviceKind deviceKind = DeviceKind::Desktop;
    std::chrono::sys_time<std::chrono::nanoseconds> clock;
    std::chrono::seconds zoneOffset{0};
    std::vector<std::string> openedAddresses;
    std::string clipboard;
    bool screenKeptAwake = false;
    /// These two wait for whoever turns the frames.
    std::vector<Screenshot> pendingScreenshots;
    bool releaseRequested = false;

    DeviceKind kind() override { return deviceKind; }
    Vec2 screenSize() override;
    std::string dataFolder() override { return folder; }
    std::chrono::sys_seconds now() override { return std::chrono::floor<std::chrono::seconds>(clock); }
    std::chrono::seconds utcOffset(std::chrono::sys_seconds) override { return zoneOffset; }
    void openAddress(const std::string& address) override { openedAddresses.push_back(address); }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    void keepScreenAwake(bool awake) override { screenKeptAwake = awake; }
    void saveScreenshot(const std::string& file, int scale) override {
        pendingScreenshots.push_back({file, scale});
    }
    void releaseUnusedAssets() override { releaseRequested = true; }
};

} // namespace zestivo
