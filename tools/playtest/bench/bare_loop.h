#pragma once

#include <memory>

namespace zestivo::bench {

/// The plainest drawing loop: one background and 150 sprites of 120 pixels in a window of its own, the
/// yardstick for the game's drawing.
class BareLoop {
public:
    /// Opens its window on the display.
    BareLoop();
    ~BareLoop();

    /// Draws and shows that many frames, and returns the median time of one.
    double drawFrames(int frames);

private:
    struct Window;
    std::unique_ptr<Window> window_;
};

} // namespace zestivo::bench
