#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace zestivo {

/// Has every sprite (100 pixels square) and every sound (one second long), except those named "missing".
/// Texts are those put into `texts`, and else the files beside the test program.
class FakeAssets final : public AssetLibrary {
public:
    std::map<std::string, std::string> texts;

    std::optional<Vec2> spriteSize(const std::string& path) override;
    std::optional<float> soundSeconds(const std::string& path) override;
    std::optional<std::string> text(const std::string& path) override;
};

/// Remembers what was played.
class FakeSpeaker final : public Speaker {
public:
    std::vector<std::string> played;
    /// The voices that loop and have been neither stopped nor paused.
    std::set<int> looping;

    void play(int voice, Sound sound, float volume, bool loops) override;
    void stop(int voice) override { looping.erase(voice); }
    void setPaused(int voice, bool paused) override;
    void setVolume(int, float) override {}
    void setLoop(int voice, bool loops) override;
    void setListenerVolume(float) override {}

private:
    std::set<int> pausedLoops_;
};

/// Keeps the saved state in memory, across runs.
class FakeStore final : public PreferenceStore {
public:
    std::map<std::string, PreferenceValue> values;
    std::vector<PreferenceChanges> commits;
    bool isFull = false;

    Contents load() override;
    bool commit(const PreferenceChanges& changes) override;
};

/// Answers the addresses in `answers` in the next frame, and leaves every other request under way.
class FakeNetwork final : public Network {
public:
    std::map<std::string, WebResponse> answers;
    std::map<int, std::string> underWay;
    bool reachable = true;

    void get(int id, const std::string& address, float) override { underWay[id] = address; }
    void cancel(int id) override { underWay.erase(id); }
    std::vector<Finished> poll() override;
    bool isReachable() override { return reachable; }
};

/// A desktop in UTC whose clock the test sets, with a temporary data folder.
class FakeDevice final : public Device {
public:
    ~FakeDevice() override;

    DeviceKind deviceKind = DeviceKind::Desktop;
    Vec2 screen{1334, 750};
    std::chrono::sys_seconds time =
        std::chrono::sys_days(std::chrono::year(2026) / 3 / 10) + std::chrono::hours(12);
    std::vector<std::string> openedAddresses;
    std::vector<std::string> screenshots;
    std::string clipboard;

    DeviceKind kind() override { return deviceKind; }
    Vec2 screenSize() override { return screen; }
    std::string dataFolder() override;
    std::chrono::sys_seconds now() override { return time; }
    std::chrono::seconds utcOffset(std::chrono::sys_seconds) override { return {}; }
    void openAddress(const std::string& address) override { openedAddresses.push_back(address); }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    void keepScreenAwake(bool) override {}
    void saveScreenshot(const std::string& file, int) override { screenshots.push_back(file); }
    void releaseUnusedAssets() override {}

private:
    std::string folder_;
};

/// One of each, for an engine to run on.
struct FakeMachine {
    FakeAssets assets;
    FakeSpeaker speaker;
    FakeStore store;
    FakeNetwork network;
    FakeDevice device;

    Platform platform() { return {assets, speaker, store, network, device}; }
};

} // namespace zestivo
