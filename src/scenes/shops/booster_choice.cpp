/*
 * Fills a group with a row of booster tiles and registers each as a slot of a BoostersControl on
 * that group. A slot holds the button, count, tick and lock that the control works with. The same
 * index reads the booster table and the table of looks, so their orders must agree.
 */
#include "scenes/shops/booster_choice.h"

#include "level/hud/counter.h"
#include "progression/boosters/booster_table.h"
#include "progression/boosters/boosters_control.h"
#include "scenes/shops/booster_looks.h"
#include "scenes/shops/shop_parts.h"

namespace zestivo {
namespace {

constexpr float kSpacing = 132;
constexpr Vec2 kTileSize{96, 100};
constexpr Vec2 kBadgeAt{40, 40};

BoostersControl::Slot addSlot(BoostersControl& control, int index) {
    const Booster& booster = kBoosters[index];
    const std::string name(booster.panelButton);
    // Centres a row of three: indices 0, 1 and 2 give x = -132, 0 and 132.
    const Vec2 at{(index - 1) * kSpacing, 0};
    Object& group = control.object();
    addText(group, "Title", kBoosterLooks[index].title, at + Vec2(0, -62), {kSpacing - 4, 24},
            look::body(17));

    BoostersControl::Slot slot;
    Image& tile = addSliced(group, name, look::kBlueTile, at, kTileSize);
    // The booster's name is the tile's name, the argument of the press and the key of the counter,
    // so all three must stay the same.
    slot.button = makeButton(tile, callTo(control, &BoostersControl::SelectBooster, name));
    addIcon(tile.object(), "Icon", kBoosterLooks[index].icon, {0, 4}, 72);
    slot.count = addSliced(tile.object(), "Count", look::kPill, kBadgeAt, {44, 34}).object();
    addText(*slot.count, "Text", "0", Vec2(0), {34, 28}, look::label(21))
        .object()
        .add<Counter>()
        .BoosterName = name;
    slot.tick = addIcon(tile.object(), "Tick", "icons/tick", kBadgeAt, 52).object();

    // The lock has the tile's place and size and is added after it, so it covers the whole button.
    slot.lock =
        addSliced(group, "Lock0" + std::to_string(index + 1), look::kGreyTile, at, kTileSize).object();
    addLevelLock(*slot.lock, "Padlock", {0, 6}, booster.unlockLevel);
    return slot;
}

} // namespace

void buildBoosterChoice(Object& group, Action openStore) {
    BoostersControl& control = group.add<BoostersControl>();
    control.selectedSound = loadSound("sounds/booster");
    control.openStore = std::move(openStore);
    addText(group, "Heading", "Boosters", {0, 80}, {200, 34}, look::label(25, look::kGold));
    for (int index = 0; index < kPreLevelBoosters; ++index) {
        // Slots are added in table order, so a slot's position equals its booster's index.
        control.slots.push_back(addSlot(control, index));
    }
}

} // namespace zestivo
