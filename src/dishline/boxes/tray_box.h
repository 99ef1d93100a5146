#pragma once

#include "dishline/boxes/ingredient_box.h"

namespace zestivo {

struct PizzaStep;

/// A box of the pizza restaurant. Its placements are trays, which take first a base and then, in place of a
/// raw item, the topping that makes the dish.
class TrayBox final : public IngredientBox {
public:
    TrayBox();

private:
    bool isCapOpen() const override;
    bool tutorialAllowsTap() const override;
    void advanceTutorial() const override;
    bool hasRoom(const Object& placement) const override;
    void fill(Object& placement) override;
    const PizzaStep& step() const;
};

using MainIngredientsHandler_3 = TrayBox;

} // namespace zestivo
