#pragma once

#include <SDL_events.h>

#include <chrono>

namespace zestivo {

class Engine;
class LogFile;
class MixerSpeaker;
class Window;

/// From now on SIGINT and SIGTERM end a WindowLoop, and a closed pipe or a full disk is only an error.
void catchSignals();

/// Turns the frames at the game's target rate and hands the window's events to the engine.
/// A minimised game is paused: it runs no frames, draws nothing and is silent.
class WindowLoop {
public:
    WindowLoop(Engine& engine, Window& window, MixerSpeaker& speaker, LogFile& log)
        : engine_(engine), window_(window), speaker_(speaker), log_(log) {}

    /// Until the window is closed or a signal comes; then it quits the engine.
    void run();

private:
    using Moment = std::chrono::steady_clock::time_point;

    void runFrame();
    void waitForNextFrame();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setMinimised(bool minimised);
    void setFocused(bool focused);

    Engine& engine_;
    Window& window_;
    MixerSpeaker& speaker_;
    LogFile& log_;
    Moment lastFrame_ = std::chrono::steady_clock::now();
    Moment nextFrame_ = lastFrame_;
    bool minimised_ = false;
    bool focused_ = true;
    bool closed_ = false;
};

} // namespace zestivo
