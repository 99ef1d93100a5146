#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/system/assets.h"
#include "engine/system/device.h"
#include "engine/system/web.h"

// What the engine needs of the machine it runs on. Game code never sees these.

namespace zestivo {

/// The baked assets. Each look-up is empty when there is no such asset.
class AssetLibrary {
public:
    virtual ~AssetLibrary() = default;

    /// In pixels of the picture, which is half the size it was baked at.
    virtual std::optional<Vec2> spriteSize(const std::string& path) = 0;
    virtual std::optional<float> soundSeconds(const std::string& path) = 0;
    virtual std::optional<std::string> text(const std::string& path) = 0;
};

/// The sound device. The engine numbers the voices, and may name one that has already ended.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void play(int voice, Sound sound, float volume, bool loops) = 0;
    virtual void stop(int voice) = 0;
    virtual void setPaused(int voice, bool paused) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    /// Comes while the voice plays: usually straight after play(), in the same frame.
    virtual void setLoop(int voice, bool loops) = 0;
    virtual void setListenerVolume(float volume) = 0;
};

using PreferenceValue = std::variant<int, float, std::string>;

struct Preference {
    std::string key;
    PreferenceValue value;
};

/// The changes of one frame.
struct PreferenceChanges {
    /// Every key is deleted before `written` is stored.
    bool deletesAll = false;
    std::vector<Preference> written;
    bool syncsToDisk = false;
};

/// Where the saved state lies between runs.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    struct Contents {
        std::vector<Preference> preferences;
        /// What the player should know about how they were found; usually empty.
        std::string notice;
    };

    virtual Contents load() = 0;
    /// Stores all of the changes or none; after a failure the engine offers them again later.
    virtual bool commit(const PreferenceChanges& changes) = 0;
};

/// Web requests, which run beside the frames.
class Network {
public:
    virtual ~Network() = default;

    struct Finished {
        int id;
        WebResponse response;
    };

    virtual void get(int id, const std::string& address, float timeoutSeconds) = 0;
    virtual void cancel(int id) = 0;
    /// Called once a frame while a request is under way.
    virtual std::vector<Finished> poll() = 0;
    virtual bool isReachable() = 0;
};

/// The machine's clock, folders and desktop.
class Device {
public:
    virtual ~Device() = default;

    virtual DeviceKind kind() = 0;
    virtual Vec2 screenSize() = 0;
    virtual std::string dataFolder() = 0;
    virtual std::chrono::sys_seconds now() = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual std::chrono::seconds utcOffset(std::chrono::sys_seconds moment) = 0;
    virtual void openAddress(const std::string& address) = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
    virtual void keepScreenAwake(bool awake) = 0;
    /// Writes the next picture that is drawn to this file; its folder exists.
    virtual void saveScreenshot(const std::string& file, int scale) = 0;
    /// Frees the textures and sounds that have not been used lately.
    virtual void releaseUnusedAssets() = 0;
};

/// All of them together; they outlive the engine.
struct Platform {
    AssetLibrary& assets;
    Speaker& speaker;
    PreferenceStore& store;
    Network& network;
    Device& device;
};

/// The platform of the running engine; throws when none runs.
Platform& platform();

} // namespace zestivo
