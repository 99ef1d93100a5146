/*
 * Starts levels in six restaurants and compares the stations on screen with the order codes the
 * levels use. The first test walks through the levels in order and expects a station to be
 * pressable once some code up to that level needs it, and to hop only at the level that brings the
 * first such code. The second buys every kitchen item to the same level, from one to three, and
 * looks for the bought slots, the covers on the rest and the cups. Both let the opening finish
 * before looking objects up by path.
 */
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <set>

#include "data/ingredients.h"
#include "data/restaurants.h"
#include "engine/motion/animator.h"
#include "playtest/player/saved_games.h"
#include "playtest/tuning/level_plans.h"
#include "progression/upgrades/kitchen_items.h"
#include "support/scenario.h"

// Which stations the six kitchens with a full menu show, level by level and upgrade by upgrade.

namespace zestivo {
namespace {

/// Long enough for the opening reveal to have put every new station in its place.
constexpr double kSettleSeconds = 4;
// Also the highest upgrade level tried and the number of cups. The second course's plate covers
// start right after the first course's, at 1 + 3 = 4.
constexpr int kSlotsPerKind = 3;

/// A station and the order codes that need it.
struct Need {
    std::string station;
    std::set<std::string> codes;
    /// What hops as it is revealed, if anything.
    std::optional<std::string> hopper;
};

class KitchenStations : public testing::TestWithParam<int> {
protected:
    const int restaurant = GetParam();

    std::vector<Need> needs() const {
        std::vector<Need> needs{
            {.station = "Kitchen/Box2", .codes = {"A", "AD1"}, .hopper = "Kitchen/Box2"},
            {.station = "Kitchen/Box4", .codes = {"A", "AD1"}, .hopper = "Kitchen/Box4"},
            {.station = "Kitchen/Dressing1", .codes = {"MD1", "MD1D2"}, .hopper = "Kitchen/Dressing1"},
            {.station = "Kitchen/Dressing2", .codes = {"MD2", "MD1D2"}, .hopper = "Kitchen/Dressing2"},
            {.station = "Kitchen/Dressing3", .codes = {"AD1"}, .hopper = "Kitchen/Dressing3"},
            {.station = "SideOrderStation/Cooker", .codes = {"S"}, .hopper = "Kitchen/SideOrderStation"},
        };
        // The topping has no hopper, so only its visibility is checked.
        if (restaurant == kDonutRestaurant) {
            needs.push_back({.station = "SideOrderStation/Topping", .codes = {"S"}});
        }
        return needs;
    }
};

// An object that is absent counts as not shown, and one that is present must also take presses.
// The slots and covers below need only exist, so their checks use findByPath directly.
bool isShown(const std::string& pathEnd) {
    const Handle<Object> object = findByPath(pathEnd);
    return object && isPressable(*object);
}

// A missing object or one without an animator counts as not hopping, so this can be asked about
// stations that have not arrived yet.
bool hops(const std::string& pathEnd) {
    const Handle<Object> object = findByPath(pathEnd);
    const Handle<Animator> animator = object ? object->get<Animator>() : nullptr;
    return animator && animator->isEnabled();
}

/// The levels are played in turn by one player, who sees each station arrive once.
TEST_P(KitchenStations, EachStationComesAtTheLevelThatFirstOrdersWhatItMakes) {
    GameRun game;
    for (int level = 0; level < levelCountOf(restaurant); ++level) {
        SCOPED_TRACE(testing::Message() << "level index " << level);
        // If a station's first code comes at level index 4, it must hop at 4 and not at 5, where
        // the code is already among the earlier ones, though it must be shown at both. At index 0
        // this asks about level -1, which has to yield no codes for the first stations to count as
        // new.
        const std::set<std::string> orderedBefore = codesOrderedUpTo(restaurant, level - 1);
        const std::set<std::string> ordered = codesOrderedUpTo(restaurant, level);
        startLevel(game, {.restaurant = restaurant, .level = level});
        game.stepSeconds(kSettleSeconds);
        for (const Need& need : needs()) {
            // One shared code is enough: a menu with MD1D2 but not MD1 still needs Dressing1.
            const auto isAmong = [&](const std::set<std::string>& codes) {
                return std::ranges::any_of(need.codes, [&](auto& code) { return codes.contains(code); });
            };
            EXPECT_EQ(isShown(need.station), isAmong(ordered)) << need.station;
            if (need.hopper) {
                EXPECT_EQ(hops(*need.hopper), isAmong(ordered) && !isAmong(orderedBefore)) << *need.hopper;
            }
        }
    }
}

/// Plates or pans of one course, which are bought three times over.
struct SlotKind {
    int ingredient;
    bool isPlate;
    /// Plate covers are numbered through both courses, and pan covers are named after their pans.
    int firstPlateCover = 1;

    std::string slot(int index) const { return fmt::format("Kitchen/{}_{}", ingredient, index + 1); }
    // For plates, indexes 0 to 2 give LockedP1 to LockedP3 in the first course and LockedP4 to
    // LockedP6 in the second.
    std::string cover(int index) const {
        return isPlate ? fmt::format("Kitchen/LockedP{}", firstPlateCover + index)
                       : fmt::format("Kitchen/Locked{}_{}", ingredient, index + 1);
    }
};

const std::vector<SlotKind> kSlotKinds{
    {.ingredient = kMainDishBaseId, .isPlate = true},
    {.ingredient = kEntreeBaseId, .isPlate = true, .firstPlateCover = 1 + kSlotsPerKind},
    {.ingredient = kCookedMainItemId, .isPlate = false},
    {.ingredient = kCookedEntreeItemId, .isPlate = false},
};

TEST_P(KitchenStations, ShowEveryBoughtSlotAndALockCoverOnEveryOther) {
    for (int bought = 1; bought <= kSlotsPerKind; ++bought) {
        SCOPED_TRACE(testing::Message() << bought << " of each bought");
        GameRun game;
        for (const KitchenItem& item : kitchenItemsOf(restaurant)) {
            // The state is read again on each turn because storeUpgrade is what raises the level.
            // The loop ends only when the item reaches the wanted level.
            while (itemStateOf(restaurant, item.id)->level < bought) {
                storeUpgrade(restaurant, *itemStateOf(restaurant, item.id));
            }
        }
        startLevel(game, {.restaurant = restaurant, .level = levelCountOf(restaurant) - 1});
        game.stepSeconds(kSettleSeconds);

        for (const SlotKind& kind : kSlotKinds) {
            for (int index = 0; index < kSlotsPerKind; ++index) {
                // With two bought, indexes 0 and 1 must have a slot and no cover, and index 2 a
                // cover and no slot.
                const bool isBought = index < bought;
                EXPECT_EQ(static_cast<bool>(findByPath(kind.slot(index))), isBought) << kind.slot(index);
                EXPECT_EQ(static_cast<bool>(findByPath(kind.cover(index))), !isBought) << kind.cover(index);
            }
        }
        // Cups are numbered from 1, hence the comparison with <= where the slots use <.
        for (int cup = 1; cup <= kSlotsPerKind; ++cup) {
            const std::string name = fmt::format("Kitchen/Drink{}", cup);
            EXPECT_EQ(isShown(name), cup <= bought) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurant, KitchenStations,
                         testing::Values(kFishRestaurant, kBistroRestaurant, kDonutRestaurant,
                                         kPizzaRestaurant, kBurgerRestaurant, kIndianRestaurant),
                         [](const auto& info) { return std::to_string(info.param); });

} // namespace
} // namespace zestivo
