#pragma once

#include <string>

#include "level/serving/pointer_drag.h"

namespace zestivo {

/// The drag of a plate or a tray. While that is in the hand it wears the tag by which the customers, the bin
/// and the oven doors notice it.
class PlateDrag {
public:
    explicit PlateDrag(bool followsPointer = true) { drag_.followsPointer = followsPointer; }

    /// As PointerDrag's, but nothing is picked up once the level is over. By the release the plate has its
    /// own tag again.
    PointerDrag::Step update(Object& plate, bool mayPickUp);
    bool isDragging() const { return drag_.isDragging(); }
    /// Whether the bin saw something within its reach as the plate was last let go.
    bool wasDroppedOnBin() const { return wasDroppedOnBin_; }

private:
    PointerDrag drag_;
    std::string initialTag_;
    bool wasDroppedOnBin_ = false;
};

} // namespace zestivo
