/*
 * Plays the world screen through simulated drags, taps and presses, then checks what is shown,
 * stored in the preferences or heard from the speaker. A test usually writes the player's progress
 * first, enters through goToWorldScreen, and steps time after an action so that scrolling and
 * popups can settle before anything is read. Preferences and the static request and choice values
 * are the state that test and screen share. Tests that repeat a whole visit for several cases call
 * restart at the end of a round, before the next round's state is written.
 */
#include "common/choice.h"
#include "common/scene_request.h"
#include "data/game_data.h"
#include "engine/widgets/widget.h"
#include "level/main_game_controller.h"
#include "level/targets/target_handler.h"
#include "playtest/player/level_player.h"
#include "playtest/player/saved_games.h"
#include "support/scenario.h"
#include "support/world_steps.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

class WorldScreen : public Scenario {
protected:
    WorldScreen() { skipStoryAndLessons(); }

    /// The picture of the one building that is on the screen.
    static std::string frontPicture() {
        for (const Handle<Object>& picture : findAllByPath("Building/Picture")) {
            // Both points get a zero third coordinate, so this is a plain screen distance; a
            // picture within 100 units of the front place counts as the front one.
            if (distance({picturePoint(*picture), 0}, {kFrontRestaurant, 0}) < 100) {
                return picture->get<Image>()->sprite.path();
            }
        }
        // Reached when the wheel rests with nothing near the front, so that a comparison fails
        // with a readable word.
        return "none";
    }

    // A positive distance turns back towards the first restaurant, a negative one towards the
    // last. The second of waiting lets the wheel settle before frontPicture is read.
    void swipe(float pixels) {
        drag(kFrontRestaurant, kFrontRestaurant + Vec2(pixels, 0));
        stepSeconds(1);
    }

    /// Turns a level that was won with its key into one that was won without.
    static void missKeyOf(int globalLevel) {
        // The level's stored result, its medal flag and the total must agree, so all three change
        // together. The level must hold its key beforehand, or the total drops for a key it never
        // counted. For global level 11 the restaurant starts at 10, so entry 1 is changed.
        const RestaurantInfo& restaurant = restaurantAt(globalLevel);
        keys::restaurantAndLevels(restaurant.number, globalLevel - restaurant.firstLevel).set(1);
        keys::isMedalCollected[globalLevel].set(false);
        keys::Medals.add(-1);
    }

    void openKeyInfo() {
        goToWorldScreen(*this);
        press("KeyBar");
        stepSeconds(0.5);
    }
};

TEST_F(WorldScreen, TheWheelTurnsByDragAndByArrowAndStopsAtItsEnds) {
    winLevelsBefore(10);
    goToWorldScreen(*this);
    EXPECT_EQ(frontPicture(), "world/fish");

    swipe(-80);
    EXPECT_EQ(frontPicture(), "world/fish") << "too short a drag";
    EXPECT_FALSE(findByPath("AllLevelsPopup")) << "a drag is no tap";
    // The first swipe reaches the breakfast restaurant and the second pushes against the start of
    // the wheel, which must hold.
    swipe(100);
    swipe(100);
    EXPECT_EQ(frontPicture(), "world/breakfast");

    // Starting from breakfast, six presses visit the remaining restaurants in order. With ten
    // levels won only the fish picture lacks the locked suffix.
    for (const char* next :
         {"fish", "bistro-locked", "donuts-locked", "pizza-locked", "burger-locked", "indian-locked"}) {
        press("RightBtn");
        stepSeconds(1);
        EXPECT_EQ(frontPicture(), std::string("world/") + next);
    }
    // The Indian restaurant is the last one, so a swipe onwards must leave it in front.
    swipe(-100);
    EXPECT_EQ(frontPicture(), "world/indian-locked");

    tap(kFrontRestaurant);
    stepSeconds(0.5);
    EXPECT_TRUE(isTextShown("You have 10/30 Keys."));
    pressText("Ok");
    stepSeconds(1);
    tap({200, 200});
    stepSeconds(0.5);
    EXPECT_FALSE(findByPath("MadelInfoPopup")) << "a tap on the sky opens nothing";
    EXPECT_FALSE(findByPath("AllLevelsPopup"));
}

TEST_F(WorldScreen, ChoosingALevelHandsItsTargetsAndItsTimeToItsKitchen) {
    // Global levels 0 to 12 are won. The fish restaurant starts at global level 10, so its row 3
    // is the newest open level and row 4 is still locked.
    winLevelsBefore(13);
    keys::isDoubleProfitSelected.set(true);
    goToWorldScreen(*this);
    EXPECT_FALSE(keys::isDoubleProfitSelected.get());

    openLevelPopup(*this, 4);
    EXPECT_FALSE(findByPath("LevelSelectPopup")) << "it is locked";

    // Row 0 is a level already won and row 3 one not yet won. Shown numbers count from 1 through
    // the whole game, so row 0 of this restaurant reads 11 and row 3 reads 14.
    for (const int level : {0, 3}) {
        pressWhenReady("LevelsLine/" + std::to_string(level));
        stepSeconds(0.5);
        EXPECT_TRUE(findByText("Level: " + std::to_string(11 + level)));
        EXPECT_EQ(TargetHandler::get(), targetsOfSelectedLevel());
        const int time = TargetHandler::time;
        // A level without a time target still needs a timer value, and gets the unlimited one.
        EXPECT_EQ(*MainGameController::gameTimer, time == kNoTarget ? GameData::UnlimitedTime : time);
        // Only the first popup is closed, to reach the row again; the one for row 3 stays open for
        // startChosenLevel.
        if (level == 0) {
            press("LevelSelectPopup/Bg/Close");
        }
    }
    startChosenLevel(*this);
    EXPECT_EQ(activeSceneName(), "2-Fish");
    // The preference holds the global number, 10 + 3 = 13, while Choice holds the row inside the
    // restaurant.
    EXPECT_EQ(keys::SelectedLevel.get(), 13);
    EXPECT_EQ(*Choice::selectedLevel, 3);
}

TEST_F(WorldScreen, TheBoosterGiftRaisesACountToTwoAndNeverLowersIt) {
    for (const int owned : {0, 5}) {
        winLevelsBefore(13);
        // This flag is put back to false in each round, before the level popup is opened, because
        // the fixture has skipped the lessons.
        keys::TutLevelScreen[15].set(false);
        keys::b_BurnProofPans.set(owned);
        goToWorldScreen(*this);
        openLevelPopup(*this, 3);
        stepSeconds(0.5);
        // Owning 0 gives 2, while owning 5 stays at 5.
        EXPECT_EQ(keys::b_BurnProofPans.get(), std::max(owned, 2));
        restart();
    }
}

TEST_F(WorldScreen, BuyingTheTenthKeyOpensTheSecondRestaurant) {
    winLevelsBefore(10);
    // Ten wins would already have opened the fish restaurant, so its opening is undone here and
    // one key is taken away, leaving nine. The ten gems are exactly the price of the missing key.
    keys::latestUnlockedRestaurant.set(kBreakfastRestaurant);
    keys::restaurantAndLevels(kFishRestaurant, 0).set(kLockedLevel);
    missKeyOf(4);
    keys::diamondsCount.set(10);
    openKeyInfo();

    press("MadelInfoPopup/Bg/BuyBtn");
    EXPECT_EQ(keys::diamondsCount.get(), 0);
    // Buying the key also lifts the level's stored result from the 1 written by missKeyOf to 3.
    EXPECT_EQ(keys::restaurantAndLevels(kBreakfastRestaurant, 4).get(), 3);
    EXPECT_TRUE(findByText("Restaurant Unlocked"));
    EXPECT_EQ(shownText(*findByPath("KeyBar/Text")), "10/30");

    pressText("Lets Play");
    stepSeconds(1);
    // The flag must be lowered once the player has answered, since a raised flag brings the popup
    // up on entering the world screen.
    EXPECT_FALSE(keys::NewResUnlocked.get());
    EXPECT_EQ(frontPicture(), "world/fish");
    openLevelPopup(*this, 0);
    EXPECT_TRUE(findByText("Level: 11"));
}

TEST_F(WorldScreen, WinningTheTenthKeyOpensTheSecondRestaurant) {
    winLevelsBefore(9);
    // Nine keys are held and row 9 is the last breakfast level. The assertion on the key below
    // ends the test early if the played level did not earn it, as everything after depends on
    // that.
    upgradeFully(kBreakfastRestaurant);
    goToWorldScreen(*this);
    openLevelPopup(*this, 9);
    startChosenLevel(*this);
    ASSERT_TRUE(playLevel(*this).key);

    pressWhenReady("GameWinPanel/Bg/Buttons/Continue");
    awaitWorldScreen(*this);
    EXPECT_FALSE(findByPath("Splash_MainMenu"));
    EXPECT_TRUE(findByText("Restaurant Unlocked"));
    pressWhenReady("MadelInfoPopup/Bg/UnlockBtn");
    stepSeconds(1);
    EXPECT_EQ(frontPicture(), "world/fish");
    EXPECT_EQ(shownText(*findByPath("KeyBar/Text")), "10/30");
    openLevelPopup(*this, 0);
    EXPECT_TRUE(findByText("Level: 11"));
}

TEST_F(WorldScreen, AtMostOnePopupFollowsALevel) {
    struct Case {
        bool hasNewRestaurant;
        bool isFullyUpgraded;
        bool offersUpgrades;
    };
    // The upgrades are requested in every round, so only the two flags decide. A full kitchen
    // suppresses the offer, and a new restaurant takes precedence over it even though the kitchen
    // is not full.
    for (const Case& each : {Case{false, false, true}, Case{false, true, false}, Case{true, false, false}}) {
        keys::NewResUnlocked.set(each.hasNewRestaurant);
        keys::IsKitchenFullyUpgraded[kBreakfastRestaurant].set(each.isFullyUpgraded);
        SceneRequest::OpenKitchenUpgrade = true;
        goToWorldScreen(*this);
        stepSeconds(0.5);

        EXPECT_EQ(static_cast<bool>(findByPath("MadelInfoPopup")), each.hasNewRestaurant);
        EXPECT_EQ(static_cast<bool>(findByPath("KitchenUpgrades")), each.offersUpgrades);
        restart();
    }
}

TEST_F(WorldScreen, TheUpgradesAfterALossAreOfferedForTheKitchenJustPlayed) {
    struct Case {
        bool isBreakfastFull;
        bool isFishFull;
        bool offersUpgrades;
    };
    // The fish restaurant is the latest open one, and a breakfast level has just been lost.
    winLevelsBefore(10);
    // The two kitchens have opposite states in each round, so judging by the latest restaurant
    // instead of the selected one would reverse both results.
    for (const Case& each : {Case{false, true, true}, Case{true, false, false}}) {
        keys::IsKitchenFullyUpgraded[kBreakfastRestaurant].set(each.isBreakfastFull);
        keys::IsKitchenFullyUpgraded[kFishRestaurant].set(each.isFishFull);
        keys::SelectedRestaurant.set(kBreakfastRestaurant);
        SceneRequest::OpenKitchenUpgrade = true;
        goToWorldScreen(*this);
        stepSeconds(0.5);

        EXPECT_EQ(static_cast<bool>(findByPath("KitchenUpgrades")), each.offersUpgrades);
        if (each.offersUpgrades) {
            EXPECT_TRUE(findByPath("KitchenUpgrades/Bg/Kitchen5"));
        }
        restart();
    }
}

TEST_F(WorldScreen, OneShowingBuysKeysOnce) {
    winLevelsBefore(6);
    missKeyOf(1);
    missKeyOf(2);
    keys::diamondsCount.set(100);
    openKeyInfo();

    // The place is remembered because the second tap must land there whether or not the button can
    // still be found.
    const Vec2 buy = picturePoint(*findByPath("MadelInfoPopup/Bg/BuyBtn"));
    for (int presses = 0; presses < 2; ++presses) {
        tap(buy);
        step(3);
    }
    // Two missing keys at 10 gems each take 100 down to 80, and the total goes from 4 back to 6. A
    // second charge would show as a lower gem count. Six keys are too few for the next restaurant.
    EXPECT_EQ(keys::diamondsCount.get(), 80);
    EXPECT_EQ(keys::Medals.get(), 6);
    EXPECT_EQ(keys::latestUnlockedRestaurant.get(), kBreakfastRestaurant);
}

TEST_F(WorldScreen, TooFewGemsBuyNoKey) {
    winLevelsBefore(6);
    missKeyOf(1);
    // One gem short of the price of 10: nothing is taken, and the gem store opens instead.
    keys::diamondsCount.set(9);
    openKeyInfo();

    press("MadelInfoPopup/Bg/BuyBtn");
    EXPECT_EQ(keys::diamondsCount.get(), 9);
    EXPECT_FALSE(keys::isMedalCollected[1].get());
    EXPECT_TRUE(findByPath("DiamondStore"));
}

TEST_F(WorldScreen, FindLightsUpTheFirstLevelThatMissesItsKey) {
    winLevelsBefore(29);
    // The fish restaurant starts at global level 10, so these are its rows 1 and 17; only the
    // lower one may light up.
    missKeyOf(11);
    missKeyOf(27);
    openKeyInfo();

    pressText("Find");
    stepSeconds(1.2);
    EXPECT_TRUE(findByPath("LevelsLine/1/Rays"));
    EXPECT_TRUE(isPressable(*findByPath("LevelsLine/1"))) << "the list has scrolled to it";
    EXPECT_FALSE(findByPath("LevelsLine/17/Rays"));
    // The rays are temporary and must have gone by now.
    stepSeconds(4);
    EXPECT_FALSE(findByPath("LevelsLine/1/Rays"));
}

TEST_F(WorldScreen, TheTogglesSilenceTheGameAndAreRemembered) {
    goToWorldScreen(*this);
    press("Settings/Gear");
    pressWhenReady("Settings/Music");
    press("Settings/Sound");
    EXPECT_FALSE(speaker().isLooping("music/world"));
    stepSeconds(5);
    EXPECT_FALSE(findByPath("Settings/Sound")) << "the menu folds by itself";

    // Only stored settings can carry the silence over, and the volume is checked before the world
    // screen is entered again.
    restart();
    step(2);
    EXPECT_EQ(speaker().listenerVolume(), 0);
    goToWorldScreen(*this);
    press("Settings/Gear");
    pressWhenReady("Settings/Music");
    press("Settings/Sound");
    EXPECT_TRUE(speaker().isLooping("music/world"));
    EXPECT_EQ(speaker().listenerVolume(), 1);
}

TEST_F(WorldScreen, TheIndianKitchenGoesOnWithTheWorldTune) {
    winLevelsBefore(globalLevelOf(kIndianRestaurant, 0));
    goToWorldScreen(*this);
    ASSERT_EQ(frontPicture(), "world/indian");
    // Forgetting what the world screen has already started leaves only sounds from the way into
    // the kitchen in the record checked below.
    speaker().forgetPlayed();
    openLevelPopup(*this, 0);
    startChosenLevel(*this);
    ASSERT_TRUE(stepUntil([] { return findByPath("Kitchen") != nullptr; }));
    stepSeconds(1);

    EXPECT_EQ(activeSceneName(), restaurantInfo(kIndianRestaurant).sceneName);
    EXPECT_TRUE(speaker().isLooping("music/world"));
    for (const auto& [sound, times] : speaker().played()) {
        EXPECT_FALSE(sound.starts_with("music/"))
            << sound << ": the tune is neither started again nor replaced";
    }
}

TEST_F(WorldScreen, TheHeartsOpenAMessageThatGoesAgain) {
    goToWorldScreen(*this);
    press("TopBar/Hearts");
    pressWhenReady("FullLifesPopup/Bg/OkBTN");
    // The closing popup is still there right after the press, so its count can be read before the
    // wait removes it.
    EXPECT_EQ(shownText(*findByPath("FullLifesPopup/Bg/Heart/Count")), "5");
    stepSeconds(0.6);
    EXPECT_FALSE(findByPath("FullLifesPopup"));
}

TEST_F(WorldScreen, TheEndOfTheGameIsCelebratedOnce) {
    winLevelsBefore(kGlobalLevels);
    keys::HasGameEnded.set(true);
    keys::NewResUnlockedAlready.set(false);
    goToWorldScreen(*this);
    pressWhenReady("CongratulationsPopup/Bg/NoThanks");

    // The flags are not written again after the restart, so the popup stays away only if its first
    // showing was remembered.
    restart();
    goToWorldScreen(*this);
    EXPECT_FALSE(findByPath("CongratulationsPopup"));
    EXPECT_EQ(frontPicture(), "world/indian");
}

} // namespace
} // namespace zestivo
