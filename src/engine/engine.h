#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace zestivo {

class Painter;
struct Platform;

/// One run of the game: it owns the scenes and turns the frames. A process has one at a time.
/// Input is queued and delivered by the next frame; its points are pixels of the picture from the top left.
class Engine {
public:
    Engine(const Platform& platform, std::uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Frees everything without callbacks or saving, as a killed process would; call quit() for a clean end.
    ~Engine();

    /// Runs one frame that lasts `realSeconds`, and draws it if there is a painter.
    void frame(double realSeconds, Painter* painter = nullptr);
    /// Draws the scene as it stands, changing nothing.
    void draw(Painter& painter) const;

    void pointerDown(Vec2 point);
    void pointerMove(Vec2 point);
    void pointerUp();
    /// Positive notches roll towards the top of a list.
    void wheel(float notches);
    /// Keys go by their names in upper case: "A", "ESCAPE".
    void keyDown(std::string name);
    void keyUp(std::string name);

    // These three reach the components at once, and what those write is stored.
    void setFocused(bool focused);
    void setPaused(bool paused);
    void quit();
};

} // namespace zestivo
