#pragma once

#include <vector>

#include "common/family.h"
#include "dishline/plates/dish_holder.h"
#include "level/serving/pointer_drag.h"

namespace zestivo {

struct DressingPieceRules;

/// A helping of dressing in the player's hand, a child of its bottle. When it is let go it dresses the
/// nearest dish within reach, if that can take it, and is gone either way.
class DressingPiece : public Component {
public:
    explicit DressingPiece(int restaurant);

    /// Its dressing's number, from 1.
    int dressingID = 1;

    /// Takes it to the pointer, for a kitchen that wants to carry a piece that does not follow by itself.
    void followInputPosition();

private:
    void onEnable() override;
    void onFrame() override;
    void checkCorrectDressingPlacement();
    Handle<DishHolder> nearestPlate() const;

    const DressingPieceRules& rules_;
    PointerDrag drag_;
    /// The plates that were there when it was picked up.
    std::vector<Handle<DishHolder>> serving_;
};

using DressingMover = Member<DressingPiece, kNoRestaurant>;
using DressingMover_0 = Member<DressingPiece, 0>;
using DressingMover_1 = Member<DressingPiece, 1>;
using DressingMover_2 = Member<DressingPiece, 2>;
using DressingMover_3 = Member<DressingPiece, 3>;
using DressingMover_4 = Member<DressingPiece, 4>;
using DressingMover_5 = Member<DressingPiece, 5>;
using DressingMover_6 = Member<DressingPiece, 6>;

} // namespace zestivo
