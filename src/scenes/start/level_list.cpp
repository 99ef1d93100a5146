/*
 * Builds the popup that lists a restaurant's levels beside its portrait, and the template for one
 * row of that list. LevelPopupScript receives the scroll view, the row template, the row height
 * and a heading for each restaurant. A row holds four slots, and each slot is built with all its
 * looks stacked on one spot, so that LevelBtnScript can switch between them through the references
 * it is given. registerLevelsLine registers the row under the same name that addLevelList loads.
 */
#include "scenes/start/level_list.h"

#include "common/popups/rays_animation.h"
#include "engine/widgets/scroll_view.h"
#include "frontend/levels/level_btn_script.h"
#include "frontend/levels/level_popup_script.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/start/restaurant_looks.h"

namespace zestivo {
namespace {

constexpr const char* kRowTemplate = "LevelsLine";

// Four slots of 114 take 456 of the view's width of 476, and four rows of 104 fill its height of
// 416 exactly. Change these together.
constexpr int kSlotsInRow = 4;
constexpr float kSlotWidth = 114;
constexpr float kRowHeight = 104;
constexpr Vec2 kViewSize{476, 416};

constexpr Vec2 kTileSize{86, 86};
// A key of 38 here reaches 54 to the right, past the tile's edge at 43 but still within the slot's
// half width of 57.
constexpr Vec2 kCornerAt{35, 31};
constexpr int kMostStars = 3;

// Looks share the slot's centre, so they start inactive and one is switched on at a time.
Object& addLook(Object& slot, std::string name, look::Slice tile) {
    Object& face = addSliced(slot, std::move(name), tile, Vec2(0), kTileSize).object();
    face.setActive(false);
    return face;
}

// With two stars, places 0 and 1 get the full star and place 2 the empty one, at x -27, 0 and 27.
Object& addWonLook(Object& slot, int stars) {
    Object& face = addLook(slot, "Won" + std::to_string(stars), look::kBlueTile);
    // The middle star comes last, to lie on top of the other two.
    for (const int star : {0, 2, 1}) {
        const Vec2 at{static_cast<float>(star - 1) * 27, star == 1 ? -30 : -27};
        addIcon(face, "Star", star < stars ? "ui/star" : "ui/star-empty", at, star == 1 ? 38 : 33);
    }
    return face;
}

Object& addFindLook(Object& slot) {
    Object& face = addLook(slot, "Find", look::kGoldTile);
    addText(face, "Title", "Find", {0, 28}, {76, 24}, look::label(19));
    return face;
}

// A new slot is a locked one: it refuses with a sound and a shake, and the grey tile is its one
// active look. The rays are added before the tiles to lie behind them, the number and the corner
// icons after them to lie in front.
void addSlot(Object& row, float x) {
    Object& slot = addGroup(row, "Slot", {x, 0});
    Button& press = makeButton(slot.add<Widget>(kTileSize), {});
    press.pressSound = loadSound("sounds/refuse");
    LevelBtnScript& button = slot.add<LevelBtnScript>();
    press.onClick = callTo(button, &LevelBtnScript::shakeLocked);

    Image& rays = addIcon(slot, "Rays", "ui/rays", Vec2(0), 210);
    rays.color = Color::hex(0xff9a1f);
    rays.object().add<RaysAnimation>().RotateSpeed = 60;
    button.rays = rays.object();

    button.lockedLook = addLook(slot, "Locked", look::kGreyTile);
    button.lockedLook->setActive(true);
    addIcon(*button.lockedLook, "Lock", "icons/lock", {0, 4}, 50);
    // The index is the number of stars, with 0 for an open level. Stars fill up to index 3, so the
    // array must be longer than that, or the "Find" look at its back would replace the three-star
    // one.
    button.levelBtnStates.front() = addLook(slot, "Open", look::kGreenTile);
    for (int stars = 1; stars <= kMostStars; ++stars) {
        button.levelBtnStates[stars] = addWonLook(slot, stars);
    }
    button.levelBtnStates.back() = addFindLook(slot);

    button.levelNum = addText(slot, "Number", "", {0, 8}, {64, 48}, look::label(37));
    button.bottomTxt = addText(slot, "Bottom", "", {0, -21}, {74, 24}, look::label(19));
    button.key = addIcon(slot, "Key", "icons/key", kCornerAt, 38).object();
    button.dishIcon = addIcon(slot, "Dish", "icons/dish", kCornerAt, 36).object();
    for (const char* hidden : {"Rays", "Number", "Bottom", "Key", "Dish"}) {
        slot.find(hidden)->setActive(false);
    }
}

void buildRow(Object& row) {
    for (int slot = 0; slot < kSlotsInRow; ++slot) {
        // Centres the row on zero: the slots stand at -171, -57, 57 and 171.
        addSlot(row, (static_cast<float>(slot) - (kSlotsInRow - 1) / 2.f) * kSlotWidth);
    }
}

void addPortrait(Object& panel, LevelPopupScript& list) {
    Object& card = addSliced(panel, "Portrait", look::kCard, {-258, -8}, {264, 392}).object();
    addBob(addImage(card, "Cloud", "world/cloud-3", {-58, 148}, 0.8f).object(), 5, 3.4f);
    addBob(addImage(card, "Cloud", "world/cloud-1", {62, 118}, 0.55f).object(), 4, 2.7f);
    list.picture = addImage(card, "Picture", kRestaurantLooks.front().open, {0, 4}, 0.78f);
    addText(card, "Hint", "Win keys to open new restaurants.", {0, -152}, {220, 56}, look::body(21));
}

} // namespace

Object& addLevelList(Object& world) {
    Object& root = addHidden(world, "AllLevelsPopup");
    LevelPopupScript& list = root.add<LevelPopupScript>();
    Object& panel = buildPopup(root, {.title = "Levels",
                                      .size = kLevelPanelSize,
                                      .onClose = callTo(list, &LevelPopupScript::CloseBtnClicked)});
    list.title = panel.find("Ribbon/Title")->get<Text>();
    // The index is the unlock index, and headings needs room for as many entries as
    // kRestaurantLooks has.
    for (std::size_t index = 0; index < kRestaurantLooks.size(); ++index) {
        list.headings[index] = {.title = kRestaurantLooks[index].name,
                                .picture = loadSprite(kRestaurantLooks[index].open)};
    }
    addPortrait(panel, list);

    list.scrollerView = addScrollList(panel, "Levels", {128, -8}, kViewSize, kViewSize.y);
    // The scrollbar is found by the list's own name with "Scrollbar" after it, so renaming the
    // list means changing this too.
    list.scrollbar = panel.find("LevelsScrollbar");
    list.scrollbar->get<Widget>()->size.y -= 48;
    list.btnLine = loadTemplate(kRowTemplate);
    list.rowHeight = kRowHeight;
    list.findSound = loadSound("sounds/hint");
    return root;
}

void registerLevelsLine() {
    registerTemplate(kRowTemplate, buildRow);
}

} // namespace zestivo
