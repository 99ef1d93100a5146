#pragma once

#include <cstdint>

#include "playtest/child_process.h"

namespace zestivo {

/// An X server without a monitor. While it lives it is the display of this process and of its children.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

    /// Runs xdotool with these words, "mousemove 10 20 click 1", and returns what it printed.
    std::string xdotool(const std::string& words) const;
    /// What is on the screen now, row by row, as 0xRRGGBB.
    std::vector<std::uint32_t> pixels() const;

private:
    std::size_t pixelCount_;
    TemporaryFolder frameBuffer_;
    ChildProcess server_;
};

} // namespace zestivo
