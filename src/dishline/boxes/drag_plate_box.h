#pragma once

#include "dishline/boxes/ingredient_box.h"

namespace zestivo {

/// The box that belongs to no restaurant. It watches the pointer itself, so a drag across it counts as a tap,
/// and its plates are hidden until it puts a base on them.
class DragPlateBox final : public IngredientBox {
public:
    DragPlateBox() : IngredientBox(kNoRestaurant) {}

private:
    void onTap() override {}
    void onFrame() override;
    bool hasRoom(const Object& placement) const override;
    void fill(Object& placement) override;

    /// One press or drag gives one ingredient.
    bool hasGiven_ = false;
};

using MainIngredientsHandler = DragPlateBox;

} // namespace zestivo
