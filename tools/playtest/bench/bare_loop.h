#pragma once

namespace zestivo::bench {

/// What the plainest drawing loop costs on this machine: the yardstick for the game's own.
struct BareLoop {
    double frameMilliseconds = 0;
    double residentMebibytes = 0;
};

/// Opens a window on the display and draws one background and kBareSprites sprites in it, frame after frame.
BareLoop runBareLoop(int frames);

} // namespace zestivo::bench
