#include "platform/window_loop.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "platform/log_file.h"
#include "platform/mixer_speaker.h"
#include "platform/video/window.h"

namespace zestivo {
namespace {

using std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;
/// How often a minimised game looks whether a signal has come.
constexpr int kIdleMilliseconds = 100;

std::atomic<bool> signalled = false;

std::string nameOf(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    SDL_strupr(name.data());
    return name;
}

} // namespace

void catchSignals() {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int) { signalled = true; });
    }
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void WindowLoop::run() {
    while (!closed_ && !signalled.exchange(false)) {
        if (minimised_) {
            SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
        } else {
            runFrame();
            waitForNextFrame();
        }
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handle(event);
        }
        log_.flush();
    }
    engine_.quit();
}

void WindowLoop::runFrame() {
    const Moment now = steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    window_.showFrame(engine_, seconds);
    speaker_.update(seconds);
}

void WindowLoop::waitForNextFrame() {
    const int rate = targetFrameRate() > 0 ? targetFrameRate() : kDefaultFrameRate;
    const steady_clock::duration period = steady_clock::duration(std::chrono::seconds(1)) / rate;
    // A late frame is not made up for by a burst of quick ones.
    nextFrame_ = std::max(nextFrame_ + period, steady_clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

void WindowLoop::handle(const SDL_Event& event) {
    // SDL reports the first finger as the mouse too.
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            engine_.pointerMove(window_.toPicture(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            engine_.wheel(event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
    }
}

void WindowLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            setMinimised(false);
            break;
    }
}

void WindowLoop::setFocused(bool focused) {
    if (focused != focused_) {
        focused_ = focused;
        engine_.setFocused(focused);
    }
}

void WindowLoop::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        engine_.pointerDown(window_.toPicture(event.x, event.y));
    } else {
        engine_.pointerUp();
    }
}

void WindowLoop::handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) {
        return;
    }
    if (event.state == SDL_RELEASED) {
        engine_.keyUp(nameOf(event.keysym.sym));
    } else if (event.keysym.sym == SDLK_F11) {
        window_.toggleFullscreen();
    } else {
        engine_.keyDown(nameOf(event.keysym.sym));
    }
}

void WindowLoop::setMinimised(bool minimised) {
    if (minimised == minimised_) {
        return;
    }
    minimised_ = minimised;
    // Window systems tell of the focus before or after the minimising; the game always hears of the focus
    // first, so that what it schedules on the pause is not cancelled by a later loss of focus.
    if (minimised) {
        setFocused(false);
    }
    engine_.setPaused(minimised);
    if (minimised) {
        speaker_.suspend();
    }
    // The time in between is no part of any frame.
    lastFrame_ = steady_clock::now();
}

} // namespace zestivo
