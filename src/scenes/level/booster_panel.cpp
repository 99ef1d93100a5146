#include "level/hud/booster_panel.h"

#include "level/hud/countdown_ring.h"
#include "level/hud/counter.h"
#include "level/main_game_controller.h"
#include "scenes/kit/buttons.h"
#include "scenes/level/shell_parts.h"

namespace zestivo {
namespace {

/// The first button, in pixels of the picture.
constexpr Vec2 kPanelAt{48, 46};
constexpr float kSpacing = 70;
constexpr Vec2 kBadgeAt{19, -22};
constexpr Color kFrost = Color::hex(0x8fdcff, 0.8f);

Button& addBooster(BoosterControllForGamePlay& panel, const char* name, const char* icon,
                   const char* counterName, Action apply) {
    const Action select = callTo(panel, &BoosterControllForGamePlay::SelectBooster, name);
    const auto use = [select, apply] {
        select();
        apply();
    };
    Button& button = addRoundButton(panel.object(), name, icon, Vec2(0), use, "ui/round-blue");
    button.pressSound = loadSound("sounds/booster");

    Object& badge = addSliced(button.object(), "Badge", look::kPill, kBadgeAt, {32, 24}).object();
    addText(badge, "Count", "0", Vec2(0), {26, 22}, look::label(17)).object().add<Counter>().BoosterName =
        counterName;
    return button;
}

Button& addFreezeTime(Object& panel, MainGameController& controller) {
    Button& button = addRoundButton(panel, "FreezeTime", "icons/clock-freeze", Vec2(0),
                                    callTo(controller, &MainGameController::FreezeTime), "ui/round-blue");
    button.pressSound = loadSound("sounds/freeze");

    Object& price = addSliced(button.object(), "Price", look::kPill, kBadgeAt, {50, 24}).object();
    addIcon(price, "Gem", "icons/gem", {-10, 0}, 20);
    addText(price, "Text", std::to_string(GameData::NoOfGemsRequiredToStopTimer), {10, 0}, {18, 22},
            look::label(17));
    return button;
}

/// Sweeps over a button's face while its effect lasts.
void addRing(CountdownRing& countdown, const Button& button) {
    Image& fill = addIcon(button.object(), "Ring", "level/ring-fill", {0, 2.5f}, 54);
    fill.fillStyle = FillStyle::Radial;
    fill.color = kFrost;
    fill.object().setActive(false);
    // The badge stays on top.
    button.object().child(1)->moveToLastSibling();
    countdown.ring.image = fill;
    countdown.setEnabled(false);
}

} // namespace

void addBoosterPanel(Object& canvas, MainGameController& controller) {
    Object& object = addGroup(canvas, "SideBoosters", pictureToCanvas(kPanelAt));
    BoosterControllForGamePlay& panel = object.add<BoosterControllForGamePlay>();
    panel.spacing = kSpacing;
    panel.sbooster1 = addBooster(panel, "sB1", "icons/booster-candy", "Booster02",
                                 callTo(controller, &MainGameController::FreezeCustomerPatience));
    panel.sbooster2 = addBooster(panel, "sB2", "icons/booster-cupcake", "Booster03",
                                 callTo(controller, &MainGameController::FillCustomerPatience));
    panel.freezeTime = addFreezeTime(object, controller);

    addRing(controller.object().add<FreezeClock>(), *panel.sbooster1);
    addRing(controller.object().add<TimerClock>(), *panel.freezeTime);
}

} // namespace zestivo
