#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// Scrolls a map of all the levels, the first scroll view below its object, to where the player stands.
class LevelSelectionScreenPosition final : public Component {
public:
    /// The first map holds the global levels up to 110, the second those from 110 on.
    bool world1 = true;
    /// Lets the map creep onwards.
    bool startSliding = false;

    /// Scrolls to the first level without its key, and stores which that is.
    void ScreenShiftToMissingLevel();

private:
    void onFirstFrame() override;
    void onFrame() override;
    void scrollTo(int globalLevel);
};

} // namespace zestivo
