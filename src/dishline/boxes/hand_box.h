#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "level/serving/pointer_drag.h"

namespace zestivo {

/// The box of a kitchen with a delivery tray. A press on it, or a drag across it, puts one ingredient into
/// the player's hand.
class HandBox final : public Component {
public:
    Template ingredient;
    /// What the kitchen does with an ingredient that is let go. Unless it says, that stays where it is.
    std::function<void(Object&)> whenLetGo;

    /// Whichever station it came from.
    static bool itemIsInHand() { return static_cast<bool>(PointerDrag::carried()); }

private:
    void onFrame() override;
    void giveIngredient();
    void letGo();

    PointerDrag drag_;
    Handle<Object> inHand_;
};

using IngredientsController = HandBox;

} // namespace zestivo
