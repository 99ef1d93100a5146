#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "playtest/simulated_machine.h"

namespace zestivo {

class Engine;
class Object;
class Window;

struct RunOptions {
    /// A fresh temporary folder when empty.
    std::string dataFolder;
    std::string settingsFile;
    std::uint64_t seed = 1;
    /// Where the clock starts, in UTC, which is also the local time; by default at noon on 2 June 2025.
    std::optional<std::chrono::sys_seconds> date;
    bool verbose = false;
    /// Draws in a window on the display, rather than offscreen.
    bool onDisplay = false;
    /// Where to note each load and commit of the progress, if anywhere.
    std::string journalFile;
};

/// The real game, with its real scenes, assets and store, on a simulated clock and without a display.
/// Nothing has woken before the first step, so that is the time to store preferences or load another scene.
/// Points are pixels of the picture from the top left. What cannot be done throws.
class GameRun {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kPatienceSeconds = 30;

    explicit GameRun(RunOptions options = {});
    /// Ends the game as a kill would; quit() first for a clean end.
    ~GameRun();

    // Time. In the background only the date moves.

    void step(int frames = 1);
    void stepSeconds(double seconds);
    /// False if the condition does not come to hold in that time.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, double seconds = kPatienceSeconds);
    /// Since the first start.
    long frames() const { return frames_; }
    /// Is told how long each of the engine's frames took to run, from now on.
    void timeFrames(std::function<void(std::chrono::nanoseconds)> timer) { frameTimer_ = std::move(timer); }
    std::chrono::sys_seconds date() { return device_.now(); }
    void setDate(std::chrono::sys_seconds date) { device_.clock = date; }

    // Input, which the next frame delivers.

    void down(Vec2 point);
    void move(Vec2 point);
    void up();
    void tap(Vec2 point);
    void wheel(float notches);
    void key(const std::string& name);

    // Whole gestures, which run the frames that they take.

    /// Presses for one frame and lets go for one; throws unless the press reaches the object.
    void press(Object& object);
    /// The same for the first object that can be pressed, by the end of its path or by its text.
    void press(std::string_view pathEnd);
    void pressText(std::string_view text);
    /// Waits until such an object can be pressed and stands still, as a popup's button does once it is open.
    void pressWhenReady(std::string_view pathEnd, double seconds = kPatienceSeconds);
    void drag(Vec2 from, Vec2 to, int frames = 10);

    // The app's life.

    void background();
    void foreground();
    void quit();
    /// Ends the game without a word to it.
    void kill();
    /// Quits if it still runs, and starts again on the same data folder.
    void restart();
    bool isRunning() const { return game_ != nullptr; }

    void shot(const std::filesystem::path& png, int scale = 1);
    /// What shot() draws in; it is opened when it is first asked for.
    Window& window();

    Engine& engine();
    RecordingSpeaker& speaker() { return speaker_; }
    PatientNetwork& network() { return network_; }
    SimulatedDevice& device() { return device_; }

private:
    struct Lasting;
    struct Running;

    void start();
    void serveDevice();

    RunOptions options_;
    RecordingSpeaker speaker_;
    PatientNetwork network_;
    SimulatedDevice device_;
    std::unique_ptr<Lasting> lasting_;
    std::unique_ptr<Running> game_;
    std::function<void(std::chrono::nanoseconds)> frameTimer_;
    long frames_ = 0;
    int starts_ = 0;
    bool inBackground_ = false;
};

} // namespace zestivo
