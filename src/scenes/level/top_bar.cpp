/*
 * Lays out the bar at the top of a running level: progress towards the target, the clock or
 * customer counter, and the icon of a ban. Each builder adds its widgets and hands them to the
 * TopBar component, together with the sprites for the icon's other meanings. addTopBar() runs them
 * in turn and then passes the clock's text on to the controller.
 */
#include "level/hud/top_bar.h"

#include "level/main_game_controller.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/shell_parts.h"

namespace zestivo {
namespace {

// In pixels of the picture. The tutorials point at the first two.
constexpr Vec2 kTargetAt{467, 34};
constexpr Vec2 kClockAt{860, 34};
constexpr Vec2 kBanAt{700, 36};

constexpr float kIconSide = 52;

void addProgress(TopBar& bar) {
    Object& pill =
        addSliced(bar.object(), "Target", look::kPill, pictureToCanvas(kTargetAt), {246, 38}).object();
    // The bar spans -94 to 114 within a pill that reaches from -123 to 123. That leaves the left
    // end to the icon, which sticks out over the edge.
    bar.FillingBar = addBar(pill, "Bar", {10, 0}, {208, 24});
    bar.TargetText = addText(pill, "Text", "", {10, 0}, {190, 34}, look::label(23));
    bar.TargetIcon = addIcon(pill, "Icon", "icons/coin", {-116, 0}, kIconSide);
    bar.img_coins = loadSprite("icons/coin");
    bar.img_likes = loadSprite("icons/like");
    bar.img_dishes = loadSprite("icons/dish");
}

void addClock(TopBar& bar) {
    Object& pill =
        addSliced(bar.object(), "Clock", look::kPill, pictureToCanvas(kClockAt), {124, 38}).object();
    // The text starts at -27, just right of the icon, which ends at -28. A wider text or a larger
    // icon would make them overlap.
    bar.TimerText = addText(pill, "Text", "", {13, 0}, {80, 34}, look::label(24));
    bar.Right = addIcon(pill, "Icon", "icons/clock", {-54, 0}, kIconSide);
    bar.img_Timer = loadSprite("icons/clock");
    bar.img_Customers = loadSprite("icons/customers");
}

void addBan(TopBar& bar) {
    bar.Left = addIcon(bar.object(), "Ban", "icons/no-loss", pictureToCanvas(kBanAt), kIconSide);
    addPulse(bar.Left->object(), 0.05f, 2);
    bar.img_NLC = loadSprite("icons/no-loss");
    bar.img_NoTrash = loadSprite("icons/no-trash");
    bar.img_NoBurn = loadSprite("icons/no-burn");
}

} // namespace

void addTopBar(Object& canvas, MainGameController& controller) {
    TopBar& bar = addGroup(canvas, "TopBar").add<TopBar>();
    addProgress(bar);
    addClock(bar);
    addBan(bar);
    // Only valid after addClock(), which sets TimerText.
    controller.timeText = bar.TimerText->object();
}

} // namespace zestivo
