/*
 * Works out what a finished level paid and writes it to the saved progress. A win is gathered into
 * plain values, turned into rewards without side effects, and only then stored. The order matters:
 * old stars and the hard level's flag are read before they are replaced, and the key is stored
 * before the checks that count keys. Two numberings are used: currentLevel counts over the whole
 * game, CurrentLevelOrg within the restaurant.
 */
#include "level/controller/level_results.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/choice.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "level/customers/introductions.h"
#include "progression/keys/level_progress.h"
#include "progression/keys/medil_manger.h"
#include "progression/lives/init_script.h"
#include "progression/wallet/wallet.h"
#include "services/analytics/facebook_analytics.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;
using Game = MainGameController;

constexpr int kLevelsOnPage = 10;
constexpr int kFirstLevelWithKeyLesson = 2;

/// Until it has been finished once, this global level asks this much for three stars.
constexpr int kHardLevel = 6;
constexpr int kHardThreeStarScore = 550;

IntKey statusKey(const Game& game, int level) {
    return prefs::restaurantAndLevels(game.selectedRes, level);
}

// Must run before the status and OurScameWorked are written, because it reads the stars from
// before this win and decides by that flag whether 550 replaces the usual three-star score.
Win describeWin(const Game& game) {
    const int level = game.CurrentLevelOrg;
    StarScores scores = starScoresOf(game.selectedRes, level);
    if (game.currentLevel == kHardLevel && !prefs::OurScameWorked.get()) {
        scores.threeStars = kHardThreeStarScore;
    }
    return {.score = scoreOf(TargetHandler::get(), currentTally()),
            .scores = scores,
            .starsBefore = statusKey(game, level).get(),
            .starsForKey = GameData::RequiredStarsForMedal->at(level),
            .hasKey = prefs::isMedalCollected[game.currentLevel].get(),
            .coins = Game::totalMoneyMade,
            .hasDoubleProfit = prefs::isDoubleProfitSelected.get()};
}

/// Won or lost, the level's coins are kept.
void bankTakings(const Game& game, int coins) {
    // The wallet gets the coins as passed in, doubled for a win with double profit, while the
    // running totals add moneyMade and tipEarned undoubled.
    wallet::earn(wallet::Currency::Coins, coins);
    prefs::totalCoinsEarned.add(Game::moneyMade);
    prefs::totalTipEarned.add(Game::tipEarned);
    if (game.currentLevel == kHardLevel) {
        prefs::OurScameWorked.set(true);
    }
}

// A key already held sets neither flag, so nothing is changed. isMedalCollected and
// MissingMedalLevel go by the global level, the list of missing keys by the level within the
// restaurant.
void storeKey(const Game& game, const WinRewards& rewards) {
    const int level = game.CurrentLevelOrg;
    if (rewards.isKeyWon) {
        prefs::isMedalCollected[game.currentLevel].set(true);
        prefs::Medals.add(1);
        std::erase(*GameData::MissingMedalLevels, level);
    } else if (rewards.isKeyMissed && level >= kFirstLevelWithKeyLesson && prefs::NotAgainCall.setOnce()) {
        prefs::CanShowFirstMedalMissingTutorial.set(true);
        prefs::MissingMedalLevel.set(game.currentLevel);
        GameData::MissingMedalLevels->push_back(level);
    }
}

// Relies on storeKey() having run: the level is off the list once its key is won.
// unlockNextLevel() then leaves the next level as it is.
bool isReplayForKey(int level) {
    const Handle<MedilManger> tracker = *MedilManger::instace;
    return tracker && tracker->RePlayMedelLevel && !tracker->Is_newLevel &&
           std::ranges::count(*GameData::MissingMedalLevels, level) == 0;
}

// A level that already has stars keeps them, since only a locked status is replaced.
void open(const IntKey& levelStatus) {
    if (levelStatus.get(kLockedLevel) == kLockedLevel) {
        levelStatus.set(kOpenLevel);
    }
}

void unlockNextLevel(const Game& game) {
    const int nextGlobalLevel = game.currentLevel + 1;
    // A replay raises neither number. With 7 as the highest, winning level 7 gives 8 and counts,
    // while winning level 3 gives 4 and does not.
    if (prefs::HighestLevelUnlocked.get() < nextGlobalLevel) {
        prefs::totalLevelsWon.add(1);
        if (nextGlobalLevel < kGlobalLevels) {
            prefs::HighestLevelUnlocked.set(nextGlobalLevel);
        }
    }
    const int nextLevel = game.CurrentLevelOrg + 1;
    if (nextLevel < kMostLevelsInRestaurant && !isReplayForKey(game.CurrentLevelOrg)) {
        open(statusKey(game, nextLevel));
    }
}

void unlockNextRestaurant() {
    const int latestIndex = Choice::lURIndex;
    // Tests for the exact number, so it has to follow storeKey(), which may just have added the
    // key that completes it.
    if (prefs::Medals.get() != GameData::MedalsRequireByRestaturants.at(latestIndex)) {
        return;
    }
    if (latestIndex == GameData::totalRestaurants - 1) {
        prefs::HasGameEnded.set(true);
        return;
    }
    const int next = GameData::restaurantUnlockOrder[latestIndex + 1];
    prefs::latestUnlockedRestaurant.set(next);
    open(prefs::restaurantAndLevels(next, 0));
    prefs::NewResUnlocked.set(true);
    if (Choice::lUR != kBreakfastRestaurant) {
        ResetCustomersStopingPrefs();
    }
}

void leaveNotesForWorldScreen(const Game& game) {
    const int keys = prefs::Medals.get();
    if (const std::optional<int> page = fallingPageFor(keys, game.CurrentLevelOrg)) {
        prefs::canShowLevelsFallingAnim[*page].set(true);
    }
    constexpr int kKeyLessonStep = 5;
    if (isKeyLessonDue(keys, game.currentLevel) && prefs::canShowMedalTutorial.setOnce()) {
        prefs::TutLevelScreen[kKeyLessonStep].set(false);
    }
}

void storeShareTexts(const Game& game) {
    prefs::title.set(fmt::format("Hey! I've Just Completed the Level # {} of Restaurant {}",
                                 game.CurrentLevelOrg + 1, prefs::restaurantName[game.selectedRes].get()));
    prefs::AchievementsMessageFB.set(fmt::format("I have completed {} Achievements in {}",
                                                 prefs::totalAchievementsGot.get(), prefs::GameTitle.get()));
}

} // namespace

// Stars and key go by the best result so far, gems by this run alone. With limits of 300 and 550,
// a score of 500 after an earlier three stars keeps 3 stars but pays no gem; 550 pays 1, or 1 + 2
// = 3 with double profit.
WinRewards rewardsOf(const Win& win) {
    const int starsEarned = starsFor(win.score, win.scores);
    const int stars = std::max(starsEarned, win.starsBefore);
    const int gems = starsEarned == kMostStars ? 1 : 0;
    return {.stars = stars,
            .isKeyWon = stars >= win.starsForKey && !win.hasKey,
            .isKeyMissed = stars < win.starsForKey && !win.hasKey,
            .coins = win.hasDoubleProfit ? 2 * win.coins : win.coins,
            .gems = gems,
            .extraGems = win.hasDoubleProfit ? 2 * gems : 0};
}

// 2 keys give page 0, 20 give page 2 and 40 give page 4. The keys must also outnumber the level:
// 20 keys fit level 19, but on level 20 there is no page.
std::optional<int> fallingPageFor(int keys, int level) {
    constexpr int kKeysForFirstPage = 2;
    const bool fillsTwoPages = keys % (2 * kLevelsOnPage) == 0;
    if (keys > level && (keys == kKeysForFirstPage || fillsTwoPages)) {
        return keys / kLevelsOnPage;
    }
    return std::nullopt;
}

// True after global levels 1, 9, 19 and so on, if a key is lacking. Level 9 is the tenth, so 9
// keys or fewer mean one has been missed.
bool isKeyLessonDue(int keys, int globalLevel) {
    const bool endsPage = (globalLevel + 1) % kLevelsOnPage == 0;
    return (globalLevel == 1 || endsPage) && keys <= globalLevel;
}

Takings storeWin(const Game& game) {
    const Win win = describeWin(game);
    const WinRewards rewards = rewardsOf(win);
    prefs::LastWonLevel.set(game.currentLevel);
    statusKey(game, game.CurrentLevelOrg).set(rewards.stars);
    wallet::earn(wallet::Currency::Gems, rewards.gems + rewards.extraGems);
    if (win.score >= win.scores.threeStars) {
        prefs::LederBoardScore.add(1);
    }
    bankTakings(game, rewards.coins);
    storeKey(game, rewards);
    unlockNextLevel(game);
    unlockNextRestaurant();
    leaveNotesForWorldScreen(game);
    storeShareTexts(game);
    FaceBookAnalytics::FBAnalyticsGameOver(analytics::Finish::Win, game.selectedRes, game.CurrentLevelOrg + 1,
                                           rewards.stars, rewards.coins, win.starsBefore > 0,
                                           rewards.isKeyWon);
    return {.coins = rewards.coins, .gems = rewards.gems, .isKeyWon = rewards.isKeyWon};
}

// A loss pays the coins undoubled, costs one life and leaves the level's status and keys as they
// were.
Takings storeLoss(const Game& game) {
    bankTakings(game, Game::totalMoneyMade);
    InitScript::SpendLife(1);
    FaceBookAnalytics::FBAnalyticsGameOver(analytics::Finish::Lose, game.selectedRes,
                                           game.CurrentLevelOrg + 1, 0, Game::totalMoneyMade, false, false);
    return {.coins = Game::totalMoneyMade};
}

void showTakings(const Takings& takings) {
    Game::totalMoneyMade = takings.coins;
    Game::totalGemsMade = takings.gems;
    Game::isMedalCollected = takings.isKeyWon;
}

} // namespace zestivo
