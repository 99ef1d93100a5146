#include <gmock/gmock.h>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "progression/upgrades/recommendation.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

using namespace SharedPreferences;
using testing::ElementsAre;

class KitchenUpgrades : public EngineTest {
protected:
    KitchenUpgrades() {
        GameData::CoinsRequiredForKitchenUpgrade1 = {10, 11, 12, 13, 14, 15};
        GameData::CoinsRequiredForKitchenUpgrade2 = {20, 21, 22, 23, 24, 25};
        GameData::CoinsRequiredForCookieStoveUpgrade = 1;
        GameData::CoinsRequiredForCookieTrayUpgrade = 31;
    }

    /// Buys whatever is recommended until nothing is, and returns the prices, which tell the items apart.
    static std::vector<int> followRecommendations(int restaurant, int chosenLevel) {
        std::vector<int> prices;
        while (const std::optional<int> item = recommendedItem(kitchenStateOf(restaurant), chosenLevel)) {
            const ItemState state = itemStateOf(restaurant, *item).value();
            prices.push_back(state.price.value());
            storeUpgrade(restaurant, state);
        }
        return prices;
    }

    static int stored(const char* key) { return IntKey{key}.get(); }
    static float storedSeconds(const char* key) { return FloatKey{key}.get(); }
};

TEST_F(KitchenUpgrades, FirstUpgradesAreRecommendedBeforeSecondOnesAndSideOrdersLast) {
    EXPECT_THAT(followRecommendations(kFishRestaurant, 13),
                ElementsAre(10, 12, 11, 13, 15, 20, 22, 21, 23, 25));
    EXPECT_FALSE(isFullyUpgraded(kitchenStateOf(kFishRestaurant)));

    EXPECT_THAT(followRecommendations(kFishRestaurant, 14), ElementsAre(14, 24));
    EXPECT_TRUE(isFullyUpgraded(kitchenStateOf(kFishRestaurant)));
    for (const ItemState& state : kitchenStateOf(kFishRestaurant)) {
        EXPECT_FALSE(state.price) << "item " << state.item.id;
    }
}

TEST_F(KitchenUpgrades, UpgradesWriteTheKeysOfTheirOwnKitchenOnly) {
    followRecommendations(kFishRestaurant, 14);

    for (const char* key : {"r2mainIng1", "r2mainIng2", "r2mainIng3", "r2mainIng4", "r2sideOrder_new"}) {
        EXPECT_EQ(stored(key), 3) << key;
    }
    EXPECT_EQ(stored("r2drink2"), 1);
    EXPECT_EQ(stored("r2drink3"), 1);
    EXPECT_EQ(storedSeconds("r2dish2"), 4) << "both kinds of cooker shorten the main dish";
    EXPECT_EQ(storedSeconds("r2dish3"), 2);
    EXPECT_EQ(storedSeconds("r2dish4"), 2);
    for (const ItemState& state : kitchenStateOf(kBistroRestaurant)) {
        EXPECT_EQ(state.level, 1) << "item " << state.item.id;
    }
}

TEST_F(KitchenUpgrades, TheBreakfastKitchenDoublesItsStovesForFreeAndHasThreeItems) {
    EXPECT_FALSE(itemStateOf(kBreakfastRestaurant, kMainCookersItem));

    EXPECT_THAT(followRecommendations(kBreakfastRestaurant, 0), ElementsAre(0, 31, 15, 25));
    EXPECT_TRUE(isFullyUpgraded(kitchenStateOf(kBreakfastRestaurant)));
    EXPECT_EQ(stored("UnlockedStoves"), 4);
    EXPECT_EQ(stored("UnlockedTrays"), 4);
    EXPECT_EQ(storedSeconds("r5dish2"), 1);
}

TEST_F(KitchenUpgrades, EntreeAndSideOrderItemsUnlockAtTheirLevelOfTheRestaurant) {
    struct Case {
        int restaurant;
        int highestLevel;
        std::vector<int> locked;
    };
    const Case cases[] = {
        {kBreakfastRestaurant, 1, {kTraysItem}},
        {kBreakfastRestaurant, 2, {}},
        {kBistroRestaurant, 31, {kEntreePlatesItem, kEntreeCookersItem, kSideOrderItem}},
        {kBistroRestaurant, 32, {kSideOrderItem}},
        {kBistroRestaurant, 43, {kSideOrderItem}},
        {kBistroRestaurant, 44, {}},
    };
    for (const Case& test : cases) {
        HighestLevelUnlocked.set(test.highestLevel);
        std::vector<int> locked;
        for (const ItemState& state : kitchenStateOf(test.restaurant)) {
            if (!state.isUnlocked) {
                locked.push_back(state.item.id);
            }
        }
        EXPECT_EQ(locked, test.locked) << "at level " << test.highestLevel;
    }
}

} // namespace
} // namespace zestivo
