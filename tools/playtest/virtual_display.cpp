#include "playtest/virtual_display.h"

#include <fmt/core.h>

#include <cstring>
#include <iterator>
#include <sstream>

namespace zestivo {

VirtualDisplay::VirtualDisplay(int width, int height)
    : pixelCount_(width * height),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-nolisten", "tcp", "-fbdir",
               frameBuffer_.path(), "-screen", "0", fmt::format("{}x{}x24", width, height)}) {
    if (!eventually([this] { return server_.output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start: " + server_.errors());
    }
    setenv("DISPLAY", fmt::format(":{}", std::stoi(server_.output())).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
#ifdef __SANITIZE_ADDRESS__
    // The leak check stops every thread at exit, and now and then crashes while the software renderer's
    // workers wind down. With the drawing on the game's own thread there are none to stop.
    setenv("LP_NUM_THREADS", "0", 1);
#endif
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
}

std::string VirtualDisplay::xdotool(const std::string& words) const {
    std::istringstream line("xdotool " + words);
    ChildProcess tool(std::vector<std::string>(std::istream_iterator<std::string>(line), {}));
    tool.exitStatus();
    return tool.output();
}

std::vector<std::uint32_t> VirtualDisplay::pixels() const {
    // The file is a header and then the pixels.
    const std::string dump = contentsOf(frameBuffer_.path() / "Xvfb_screen0");
    std::vector<std::uint32_t> pixels(pixelCount_);
    const std::size_t bytes = pixels.size() * sizeof pixels.front();
    std::memcpy(pixels.data(), dump.data() + dump.size() - bytes, bytes);
    for (std::uint32_t& pixel : pixels) {
        pixel &= 0xFFFFFF;
    }
    return pixels;
}

} // namespace zestivo
