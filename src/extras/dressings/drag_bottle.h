#pragma once

#include <vector>

#include "common/family.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace zestivo {

struct DragBottleRules;

/// A dressing bottle out of which the player pulls a DressingPiece, to drop it on a dish.
class DragBottle : public Component {
public:
    explicit DragBottle(int restaurant);

    /// The pieces by dressing number, less 1.
    std::vector<Template> ingredientsArray;
    /// Its dressing's number.
    int factoryID = 1;

    /// Makes a piece if the pointer has just reached it. Only the bottle of no restaurant asks by itself.
    void managePlayerTouch();
    /// Makes one piece.
    void placeDressing();

private:
    void onFrame() override;

    const DragBottleRules& rules_;
};

using DressingIngredientsHandler = Member<DragBottle, kNoRestaurant>;
using DressingIngredientsHandler_1 = Member<DragBottle, 1>;
using DressingIngredientsHandler_2 = Member<DragBottle, 2>;
using DressingIngredientsHandler_3 = Member<DragBottle, 3>;
using DressingIngredientsHandler_5 = Member<DragBottle, 5>;

} // namespace zestivo
