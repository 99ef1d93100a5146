#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/family.h"
#include "data/keys.h"
#include "dishline/cookware/cookware.h"

namespace zestivo {

struct OvenRules;

/// An oven, which takes a whole tray at its object's position and flickers while it holds one.
class Oven : public Cookware {
public:
    explicit Oven(int restaurant);

    /// Among the ovens of its size, from 0.
    int slotIndex = 0;
    /// Its light, which the scene shows unlit.
    Handle<PictureRenderer> spriteRenderer;
    std::vector<Sprite> lightAnimSprites;
    float framesPerSecond = 2;

private:
    void onWake() override;
    void updateLook() override;
    Sound loopFor(State state) const override;
    Routine BakeMeal();
    void showLight();

    const OvenRules& rules_;
    Sprite emptyOvenSprite_;
    RoutineHandle baking_;
};

/// The flag that is up while a meal bakes in restaurant 1, by the name of a tray or an oven such as "1_2".
std::optional<FlagKey> bakingFlagOf(std::string_view slotName);

using CookingWareHandler_1 = Member<Oven, 1>;
using CookingWareHandler_3 = Member<Oven, 3>;

} // namespace zestivo
