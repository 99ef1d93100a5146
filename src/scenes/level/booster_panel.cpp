/*
 * Builds the "SideBoosters" group on the level's canvas: two booster buttons and one that freezes
 * time for gems. Each lives in a slot that addSlot fills with the button, a badge and, if there is
 * a countdown, a ring. addBooster and addFreezeTime then put a count or a price on the badge. The
 * panel component is created first, because the booster buttons call back into it, and it ends up
 * holding all three buttons.
 */
#include "level/hud/booster_panel.h"

#include "level/hud/countdown_ring.h"
#include "level/hud/counter.h"
#include "level/main_game_controller.h"
#include "scenes/kit/buttons.h"
#include "scenes/level/shell_parts.h"

namespace zestivo {
namespace {

/// The first button, in pixels of the picture.
constexpr Vec2 kPanelAt{52, 47};
// Handed to the panel component, since addSlot gives no slot a position of its own.
constexpr float kSpacing = 73;
constexpr Vec2 kBadgeAt{0, -35};
constexpr float kBadgeHeight = 25;

// The defaults suit the two boosters; the freeze slot has its own sound and a badge of 52 pixels,
// which must hold a gem beside the price.
struct SlotLook {
    const char* slot;
    const char* button;
    const char* icon;
    const char* sound = "sounds/booster";
    float badgeWidth = 40;
};

/// A button with its "Ring" and its "Badge" beside it and not under it, so that they stay bright while it is
/// locked.
Button& addSlot(Object& panel, const SlotLook& face, Action use, Handle<CountdownRing> countdown = {}) {
    Object& slot = addGroup(panel, face.slot);
    Button& button = addRoundButton(slot, face.button, face.icon, Vec2(0), std::move(use), "ui/round-blue");
    button.pressSound = loadSound(face.sound);
    // Only a slot with a countdown gets a track and a ring. Both start out of sight and the
    // countdown disabled, so nothing runs until the booster is used.
    if (countdown) {
        Object& track = addImage(slot, "Track", "level/booster-ring-back").object();
        Image& fill = addImage(slot, "Ring", "level/booster-ring");
        fill.fillStyle = FillStyle::Radial;
        countdown->ring = TimerRing(fill, track);
        countdown->ring.hide();
        countdown->setEnabled(false);
    }
    addSliced(slot, "Badge", look::kPill, kBadgeAt, {face.badgeWidth, kBadgeHeight});
    return button;
}

// Goes up to the slot and down again, so it works only for a button made by addSlot, which adds
// "Badge" under the same parent.
Object& badgeOf(const Button& button) {
    return *button.object().parent()->find("Badge");
}

Button& addBooster(BoosterControllForGamePlay& panel, const SlotLook& face, const char* counterName,
                   Action apply, Handle<CountdownRing> countdown = {}) {
    const Action select = callTo(panel, &BoosterControllForGamePlay::SelectBooster, face.button);
    // Both actions are captured by value, as the button outlives this call. The panel learns which
    // booster was chosen, by the button's name, before its effect is applied.
    const auto use = [select, apply] {
        select();
        apply();
    };
    Button& button = addSlot(panel.object(), face, use, countdown);
    Text& count = addText(badgeOf(button), "Count", "0", Vec2(0), {32, 23}, look::label(18));
    // The counter names do not follow the button names: "sB1" shows "Booster02" and "sB2" shows
    // "Booster03".
    count.object().add<Counter>().BoosterName = counterName;
    return button;
}

Button& addFreezeTime(Object& panel, MainGameController& controller) {
    const SlotLook face{.slot = "Freeze",
                        .button = "FreezeTime",
                        .icon = "icons/clock-freeze",
                        .sound = "sounds/freeze",
                        .badgeWidth = 52};
    // The clock is a component of the controller's object, not of the slot; the slot only lends it
    // the ring.
    Button& button = addSlot(panel, face, callTo(controller, &MainGameController::FreezeTime),
                             controller.object().add<TimerClock>());
    addIcon(badgeOf(button), "Gem", "icons/gem", {-9, 0}, 20);
    addText(badgeOf(button), "Price", std::to_string(GameData::NoOfGemsRequiredToStopTimer), {10, 0},
            {18, 23}, look::label(18));
    return button;
}

} // namespace

void addBoosterPanel(Object& canvas, MainGameController& controller) {
    Object& object = addGroup(canvas, "SideBoosters", pictureToCanvas(kPanelAt));
    BoosterControllForGamePlay& panel = object.add<BoosterControllForGamePlay>();
    panel.spacing = kSpacing;
    panel.sbooster1 = addBooster(panel, {.slot = "Candies", .button = "sB1", .icon = "icons/booster-candy"},
                                 "Booster02", callTo(controller, &MainGameController::FreezeCustomerPatience),
                                 controller.object().add<FreezeClock>());
    panel.sbooster2 =
        addBooster(panel, {.slot = "CupCakes", .button = "sB2", .icon = "icons/booster-cupcake"}, "Booster03",
                   callTo(controller, &MainGameController::FillCustomerPatience));
    panel.freezeTime = addFreezeTime(object, controller);
}

} // namespace zestivo
