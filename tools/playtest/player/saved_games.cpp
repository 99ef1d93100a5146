/*
 * Writes a player's progress straight into the preferences and then enters a level from it by
 * presses. startLevel() puts the pieces together, and their order matters: the general progress
 * comes first, then the replay and booster settings that overwrite parts of it, and only then the
 * navigation.
 */
#include "playtest/player/saved_games.h"

#include <fmt/core.h>

#include "data/shared_preferences.h"
#include "playtest/game_run.h"
#include "playtest/player/navigator.h"
#include "progression/boosters/booster_table.h"
#include "progression/keys/level_progress.h"
#include "progression/upgrades/kitchen_items.h"

namespace zestivo {

namespace keys = SharedPreferences;

void skipStoryAndLessons() {
    for (const FlagKey& seen :
         {keys::isStoryFinished, keys::DirectToGamePlay, keys::TargetTutForFirstTime,
          keys::isUpgradeTutCompleted, keys::isLikesTutCompleted, keys::isRes08SideDishTutDone,
          keys::AchievementTutorial, keys::NotAgainCall, keys::FBPoupatStart}) {
        seen.set(true);
    }
    for (const KeyFamily<FlagKey>& steps :
         {keys::isResTutorialCompleted, keys::TutLevelScreen, keys::TutRes03, keys::TutRes05}) {
        for (int step = 0; step < steps.size; ++step) {
            steps[step].set(true);
        }
    }
    keys::canShowWelcomeMessage.set(false);
    keys::FirstTimePlay.set(false);
    lockLevelsOnFirstRun();
}

// For 2, levels 0 and 1 get three stars and a medal each, level 2 is opened, and the medal count
// is 2. At kGlobalLevels everything is won and there is no level left to open.
void winLevelsBefore(int globalLevel) {
    for (int won = 0; won < globalLevel; ++won) {
        const RestaurantInfo& restaurant = restaurantAt(won);
        keys::restaurantAndLevels(restaurant.number, won - restaurant.firstLevel).set(3);
        keys::isMedalCollected[won].set(true);
    }
    const RestaurantInfo& latest = restaurantAt(globalLevel);
    if (globalLevel < kGlobalLevels) {
        keys::restaurantAndLevels(latest.number, globalLevel - latest.firstLevel).set(kOpenLevel);
    }
    keys::latestUnlockedRestaurant.set(latest.number);
    keys::HighestLevelUnlocked.set(globalLevel);
    keys::Medals.set(globalLevel);
}

void upgradeFully(int restaurant) {
    for (const KitchenItem& item : kitchenItemsOf(restaurant)) {
        // The state is read afresh on each pass, because storeUpgrade() changes the stored one.
        while (!itemStateOf(restaurant, item.id)->isAtTop()) {
            storeUpgrade(restaurant, *itemStateOf(restaurant, item.id));
        }
    }
}

void startLevel(GameRun& game, const LevelSetUp& setUp) {
    const int globalLevel = globalLevelOf(setUp.restaurant, setUp.level);
    skipStoryAndLessons();
    winLevelsBefore(globalLevel);
    if (setUp.isFullyUpgraded) {
        upgradeFully(setUp.restaurant);
    }
    if (setUp.isReplay) {
        // Replaces the open mark that winLevelsBefore() has just set.
        keys::restaurantAndLevels(setUp.restaurant, setUp.level).set(1);
        keys::OurScameWorked.set(true);
    }
    if (setUp.booster >= 0) {
        const Booster& booster = kBoosters.at(setUp.booster);
        booster.count.set(1);
        // Raised only as far as the booster needs: level 3 with a booster from level 10 on stores
        // 10, while level 20 stays 20.
        keys::HighestLevelUnlocked.set(std::max(globalLevel, booster.unlockLevel));
        // The booster's button is on this popup, and goToLevel() below carries on from there.
        goToLevelPopup(game, setUp.restaurant, setUp.level);
        game.press(fmt::format("Boosters/{}", booster.panelButton));
    }
    goToLevel(game, setUp.restaurant, setUp.level);
}

} // namespace zestivo
