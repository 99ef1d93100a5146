#pragma once

#include "common/family.h"
#include "engine/system/audio.h"

namespace zestivo {

class DishHolder;
struct Dressing;
struct DressingBottleRules;

/// A bottle, jar or tray of one dressing. A tap puts it on the first plated dish that can take it.
class DressingBottle : public Component {
public:
    explicit DressingBottle(int restaurant);

    /// Its dressing's number, from 1.
    int dressingID = 1;
    Handle<AudioSource> placementSfx;

    /// The plate that a tap would dress, if there is one.
    Handle<DishHolder> GetActivePlateForDressing() const;
    /// Takes the bottle to the pointer, for a kitchen that wants to carry it.
    void followInputPosition();

private:
    void onTap() override;
    bool passTutorialGate() const;
    void checkCorrectDressingPlacement();
    const Dressing& dressing() const;

    const DressingBottleRules& rules_;
};

using DressingTapHandler_0 = Member<DressingBottle, 0>;
using DressingTapHandler_1 = Member<DressingBottle, 1>;
using DressingTapHandler_2 = Member<DressingBottle, 2>;
using DressingTapHandler_3 = Member<DressingBottle, 3>;
using DressingTapHandler_4 = Member<DressingBottle, 4>;
using DressingTapHandler_5 = Member<DressingBottle, 5>;
using DressingTapHandler_6 = Member<DressingBottle, 6>;
using DressingTapHandler_7 = Member<DressingBottle, 7>;
using DressingTapHandler_8 = Member<DressingBottle, 8>;

} // namespace zestivo
