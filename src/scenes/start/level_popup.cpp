/*
 * Builds the popup from which a chosen level is started: key stars and the upgrade button on the
 * left, targets, boosters and Play on the right. SelectLevelPopup gets references to the parts
 * that change and handles closing and upgrading. Play goes past it, straight to the start manager.
 */
#include "scenes/start/level_popup.h"

#include "common/popups/rays_animation.h"
#include "frontend/levels/select_level_popup.h"
#include "frontend/world/start_manager.h"
#include "progression/keys/medal_dishes.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/level/target_row.h"
#include "scenes/start/level_list.h"

namespace zestivo {
namespace {

// The headings, groups and foot buttons of a column share its x, so moving a column takes one
// change.
constexpr float kLeftColumn = -216;
constexpr float kRightColumn = 178;

// The name in dish goes to the key icon below the star, not to the star itself.
struct StarPlace {
    const char* dish;
    Vec2 at;
    float side;
    float degrees;
};

// The middle star is larger and 26 higher, and the outer two tilt by opposite angles. The order is
// also that of earnedStars.
constexpr std::array<StarPlace, 3> kStars{{
    {.dish = "Dish01", .at = {-112, 0}, .side = 110, .degrees = 14},
    {.dish = "Dish02", .at = {0, 26}, .side = 138, .degrees = 0},
    {.dish = "Dish03", .at = {112, 0}, .side = 110, .degrees = -14},
}};

/// The stars earned so far, with the key hanging below the one that wins it.
void addKeyStars(Object& panel, SelectLevelPopup& popup) {
    Object& group = addGroup(panel, "KeyStars", {kLeftColumn, 84});
    group.add<MedalDishes>().DishWithMedal = loadSprite("icons/key");
    Image& rays = addIcon(group, "Rays", "ui/rays", Vec2(0), 150);
    rays.color = Color::hex(0xffb02e);
    rays.object().add<RaysAnimation>();

    for (std::size_t index = 0; index < kStars.size(); ++index) {
        const StarPlace& place = kStars[index];
        Object& star = addIcon(group, "Star", "ui/star-empty", place.at, place.side).object();
        star.setLocalAngles({0, 0, place.degrees});
        // As a child of the empty star, the earned one takes over its place and tilt and covers it
        // exactly.
        popup.earnedStars[index] = addIcon(star, "Earned", "ui/star", Vec2(0), place.side).object();
        // A child of the group and not of the star, so it stays upright. Its y is fixed, which
        // puts the three keys in one line although the middle star stands higher.
        addIcon(group, place.dish, "icons/key", {place.at.x, -74}, 70);
    }
    popup.keyHint = addText(panel, "KeyHint", "", {kLeftColumn, -66}, {300, 36}, look::body(23));
}

Object& addUpgradeHint(Object& panel) {
    Object& hint = addSliced(panel, "TimeToUpgrade", look::kSpeech, {kLeftColumn, -158}, {230, 54}).object();
    // The hint is 54 high, so its lower edge is at -27 and the tail at -32 sticks out below,
    // towards the upgrade button. As a child it bobs along with the hint.
    addImage(hint, "Tail", "ui/speech-tail", {0, -32}).object().setLocalAngles({0, 0, 90});
    addText(hint, "Text", "Time to upgrade!", {0, 2}, {200, 36}, look::body(22));
    addBob(hint, 6);
    return hint;
}

} // namespace

SelectLevelPopup& addLevelPopup(StartManager& manager) {
    Object& root = addHidden(manager.object(), "LevelSelectPopup");
    SelectLevelPopup& popup = root.add<SelectLevelPopup>();
    Object& panel = buildPopup(
        root,
        {.title = "Level", .size = kLevelPanelSize, .onClose = callTo(popup, &SelectLevelPopup::onCloseBtn)});
    popup.LevelText = panel.find("Ribbon/Title")->get<Text>();
    addKeyStars(panel, popup);

    addText(panel, "TargetsHeading", "Targets", {kRightColumn, 176}, {200, 34}, look::label(25, look::kGold));
    addTargetRow(panel, {kRightColumn, 92});
    addGroup(panel, "Boosters", {kRightColumn, -92});

    popup.UpgradeBtn =
        addButton(panel, "UpgradeBtn",
                  {.text = "Upgrade", .icon = "icons/upgrade", .slice = look::kGoldButton, .size = {220, 68}},
                  popupFoot(panel, kLeftColumn), callTo(popup, &SelectLevelPopup::onUpgradeBtn));
    popup.TimeToUpgrade = addUpgradeHint(panel);

    Button& play =
        addButton(panel, "PlayBtn", {.text = "Play", .icon = "icons/play", .size = {220, 76}},
                  popupFoot(panel, kRightColumn), callTo(manager, &StartManager::ConfirmStartButtonPressed));
    // Takes away the sound that the button would otherwise make by itself when pressed.
    play.pressSound = {};
    addPulse(play.object(), 0.04f);
    return popup;
}

} // namespace zestivo
