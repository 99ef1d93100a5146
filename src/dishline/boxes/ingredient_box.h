#pragma once

#include <vector>

#include "common/family.h"
#include "data/ingredients.h"
#include "engine/scene/templates.h"
#include "engine/system/audio.h"

namespace zestivo {

struct BoxRules;

/// A box that puts one kind of thing into the dish line, as far as its cap allows: a base onto a plate, or a
/// raw item into a pan.
class IngredientBox : public Component {
public:
    explicit IngredientBox(int restaurant);

    /// The ingredient id of what it gives.
    int factoryID = kCookedMainItemId;
    Template ingredient;
    /// Its plates, pans or trays, in the order in which it fills them.
    std::vector<Handle<Object>> ingredientsPlacement;
    Handle<AudioSource> placementSfx;

    void placeIngredient();

protected:
    bool givesBases() const { return factoryID <= kEntreeBaseId; }
    /// Names a new base or item after its slot, by which the burn message finds the slot.
    static void nameAfterSlot(Object& food);

    void onTap() override;
    virtual bool isCapOpen() const;
    virtual bool tutorialAllowsTap() const;
    virtual void advanceTutorial() const;
    virtual bool hasRoom(const Object& placement) const;
    virtual void fill(Object& placement);

private:
    int tutorialStep() const;

    const BoxRules& rules_;
};

using MainIngredientsHandler_0 = Member<IngredientBox, 0>;
using MainIngredientsHandler_2 = Member<IngredientBox, 2>;
using MainIngredientsHandler_4 = Member<IngredientBox, 4>;
using MainIngredientsHandler_5 = Member<IngredientBox, 5>;
using MainIngredientsHandler_6 = Member<IngredientBox, 6>;
using MainIngredientsHandler_8 = Member<IngredientBox, 8>;

} // namespace zestivo
