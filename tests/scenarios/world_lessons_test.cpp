/*
 * Plays the lessons given on the world screen and on its popups. A row of kLessons says how far
 * the player has come, which steps must follow in which order, what makes the lesson due and how
 * to tell that it worked; comeTo() turns a row into saved state and opens the right screen. One
 * test follows each lesson while tapping everywhere else, another kills the game at each step, and
 * LessonTiming covers what happens when lessons meet popups, consent, restarts or one another.
 * Lessons are read through awaitStep(), which reports that none came if nothing shows within three
 * seconds.
 */
#include <fmt/core.h>

#include "common/popups/popup.h"
#include "common/scene_request.h"
#include "data/game_data.h"
#include "engine/display/camera.h"
#include "engine/widgets/widget.h"
#include "frontend/tutorials/world_step.h"
#include "playtest/player/level_player.h"
#include "playtest/player/navigator.h"
#include "playtest/player/screens.h"
#include "progression/upgrades/kitchen_items.h"
#include "support/scenario.h"
#include "support/speech_sight.h"
#include "support/world_steps.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;
using enum WorldStep::Id;

constexpr int kKitchenLevel = 3;
// Exactly enough for the trays. With 150 coins the kitchen lesson goes on to buy them, with 149 it
// ends after the stoves.
constexpr int kTraysPrice = 150;
// Added after a message appears, so that positions are read and pictures taken once it no longer
// moves.
constexpr double kSettleSeconds = 0.6;

bool isMessageShown() {
    return static_cast<bool>(findByPath("TutMain/Speech"));
}

/// Waits for the next message to come to rest, and gives its step.
std::optional<int> awaitStep(GameRun& game) {
    // No message within three seconds means that no lesson is due, or that it is over. Callers use
    // the empty result in both senses.
    if (!game.stepUntil(isMessageShown, 3)) {
        return std::nullopt;
    }
    game.stepSeconds(kSettleSeconds);
    return worldTutorial().tutorialID;
}

/// Presses where the hand points, or else Continue.
void doAsTold(GameRun& game) {
    // The position is taken from the hand itself, so the test presses what the player is shown and
    // needs no button name.
    if (const Handle<Object> hand = findByPath("Chalk/Hand")) {
        game.tap(picturePoint(*hand));
        game.step(2);
    } else {
        game.press("Speech/Continue");
    }
}

// Gives the steps in the order in which they came. The last round waits the full three seconds in
// vain, and that ends the loop.
std::vector<int> followLesson(GameRun& game) {
    std::vector<int> steps;
    while (const std::optional<int> step = awaitStep(game)) {
        steps.push_back(*step);
        doAsTold(game);
    }
    return steps;
}

// Leaves the level won but takes its key back. The level must have been won with its key before,
// since the total is lowered by one whatever the flag held.
void missKeyOf(int globalLevel) {
    const RestaurantInfo& restaurant = restaurantAt(globalLevel);
    keys::restaurantAndLevels(restaurant.number, globalLevel - restaurant.firstLevel).set(1);
    keys::isMedalCollected[globalLevel].set(false);
    keys::Medals.add(-1);
}

void armKitchenLesson(int coins) {
    keys::isUpgradeTutCompleted.set(false);
    keys::coinsCount.set(coins);
}

void armAchievementLesson() {
    keys::FirstAchievement.set(1);
    keys::AchievementTutorial.set(false);
}

// Counts only an item at its highest state, and only in the breakfast kitchen.
bool isBought(int item) {
    return itemStateOf(kBreakfastRestaurant, item)->isAtTop();
}

struct Lesson {
    const char* name;
    /// The global level that the player has come to.
    int level;
    /// It is given on that level's popup, and not on arriving at the world screen.
    bool isOnPopup = true;
    // In the order in which they must come. comeTo() also uses this list to mark the steps as
    // unseen.
    std::vector<int> steps;
    /// What else makes it due, besides its steps being unseen.
    void (*arm)() = [] {};
    // By default a lesson has worked if it leaves the level popup open with its Play button free
    // to be pressed.
    bool (*hasWorked)() = [] { return static_cast<bool>(findPressable("LevelSelectPopup/Bg/PlayBtn")); };

    // The table holds global levels, while the navigator wants a restaurant and a level within it;
    // these two convert.
    int restaurant() const { return restaurantAt(level).number; }
    int levelInRestaurant() const { return level - restaurantAt(level).firstLevel; }
};

void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.name;
}

// Each row sets only what differs from the defaults of Lesson. In the three booster rows,
// hasWorked looks for a stock of two, the gift that comes with the lesson.
const Lesson kLessons[]{
    {.name = "Welcome",
     .level = 1,
     .isOnPopup = false,
     .steps = {Welcome, Journey},
     .arm = [] { keys::canShowWelcomeMessage.set(true); },
     .hasWorked = [] { return !keys::canShowWelcomeMessage.get() && findPressable("Settings/Gear"); }},
    {.name = "Coins",
     .level = 1,
     .steps = {CoinsTarget, TargetsDiffer, Play},
     .arm = [] { keys::TargetTutForFirstTime.set(false); },
     .hasWorked = isLevelRunning},
    {.name = "Dishes", .level = 4, .steps = {DishesTarget}},
    {.name = "Time", .level = 5, .steps = {TimeTarget}},
    {.name = "Likes", .level = 7, .steps = {LikesTarget}},
    {.name = "NoTrash", .level = 8, .steps = {NoTrashTarget}},
    {.name = "NoLoss", .level = 1, .steps = {NoLossTarget}},
    {.name = "NoBurn", .level = 6, .steps = {NoBurnTarget}},
    {.name = "BurnProofPan",
     .level = 13,
     .steps = {BurnProofPan},
     .hasWorked = [] { return keys::b_BurnProofPans.get() == 2; }},
    {.name = "FastCooking",
     .level = 21,
     .steps = {FastCooking},
     .hasWorked = [] { return keys::b_fastCooking.get() == 2; }},
    {.name = "DoubleProfit",
     .level = 29,
     .steps = {DoubleProfit},
     .hasWorked = [] { return keys::b_DoubleProfit.get() == 2; }},
    {.name = "Kitchen",
     .level = kKitchenLevel,
     .steps = {OpenKitchen, SelectStoves, ItemLevel, ItemDescription, UpgradeStoves, SelectTrays,
               UpgradeTrays},
     .arm = [] { armKitchenLesson(kTraysPrice); },
     .hasWorked =
         [] { return isBought(kStovesItem) && isBought(kTraysItem) && findPressable("Kitchen5/Item5"); }},
    {.name = "KitchenWithoutCoins",
     .level = kKitchenLevel,
     .steps = {OpenKitchen, SelectStoves, ItemLevel, ItemDescription, UpgradeStoves},
     .arm = [] { armKitchenLesson(kTraysPrice - 1); },
     .hasWorked =
         [] { return keys::isUpgradeTutCompleted.get() && findPressable("KitchenUpgrades/Bg/Continue"); }},
    {.name = "KitchenLate",
     .level = kKitchenLevel + 2,
     .steps = {OpenKitchen, SelectTrays, UpgradeTrays},
     .arm =
         [] {
             // The stoves are already upgraded here, so the lesson must leave out their steps and
             // go straight to the trays.
             armKitchenLesson(kTraysPrice);
             keys::UnlockedStoves.set(4);
         },
     .hasWorked = [] { return isBought(kTraysItem); }},
    {.name = "KitchenAdvice",
     .level = 5,
     .isOnPopup = false,
     .steps = {KitchenAdvice},
     .arm =
         [] {
             // Imitates arriving from a lost level with the wish to open the kitchen upgrades.
             SceneRequest::FromGameOverPanel = true;
             SceneRequest::OpenKitchenUpgrade = true;
         },
     .hasWorked = [] { return static_cast<bool>(findPressable("Kitchen5/Item0")); }},
    // In the second restaurant, while the third is the chosen one.
    {.name = "MissingKey",
     .level = 31,
     .isOnPopup = false,
     .steps = {MissingKey, KeyStar},
     .arm =
         [] {
             // Levels count from 0 here but from 1 on the screen, which is why the popup for 16
             // has to read "Level: 17".
             missKeyOf(16);
             keys::MissingMedalLevel.set(16);
             keys::CanShowFirstMedalMissingTutorial.set(true);
         },
     .hasWorked =
         [] { return isTextShown("Level: 17") && keys::SelectedRestaurant.get() == kFishRestaurant; }},
    {.name = "NotEnoughKeys",
     .level = 9,
     .isOnPopup = false,
     .steps = {NotEnoughKeys},
     .arm =
         [] {
             missKeyOf(6);
             keys::canShowMedalTutorial.set(true);
         },
     .hasWorked = [] { return static_cast<bool>(findPressable("LevelsLine/6")); }},
    {.name = "Achievement",
     .level = 3,
     .isOnPopup = false,
     .steps = {Achievement},
     .arm = armAchievementLesson,
     .hasWorked = isAnyPopupOpen},
};

void comeTo(GameRun& game, const Lesson& lesson) {
    skipStoryAndLessons();
    winLevelsBefore(lesson.level);
    for (const int step : lesson.steps) {
        keys::TutLevelScreen[step].set(false);
    }
    // Comes after the levels are won, since missKeyOf() takes back a key that must have been
    // earned, and before the world screen opens, so that the lesson is due on arrival.
    lesson.arm();
    goToWorldScreen(game);
    if (lesson.isOnPopup) {
        openLevelPopup(game, lesson.levelInRestaurant());
    }
}

/// Taps all over the picture, except on the marker and the panel.
void tapEverywhereElse(GameRun& game) {
    constexpr float kPitch = 95;
    for (float x = 55; x < kPictureWidth; x += kPitch) {
        for (float y = 50; y < kPictureHeight; y += kPitch) {
            // Looked up again for each point, because the taps made so far may have changed the
            // screen.
            const auto isOn = [&](const char* path) {
                const Handle<Object> part = findByPath(path);
                // Taps and widgets count y from opposite edges of the picture, so it is turned
                // round for the comparison only.
                return part && part->get<Widget>()->contains({x, kPictureHeight - y});
            };
            if (!isOn("Tutorial/Chalk") && !isOn("Speech/Box") && !isOn("Speech/Continue")) {
                game.tap({x, y});
                game.step(2);
            }
        }
    }
}

class WorldLesson : public Scenario, public testing::WithParamInterface<Lesson> {};

TEST_P(WorldLesson, IsFinishedByDoingWhatItSaysAndByNothingElse) {
    const Lesson& lesson = GetParam();
    comeTo(*this, lesson);
    for (const int step : lesson.steps) {
        ASSERT_EQ(awaitStep(*this), step);
        keepPicture(*this, fmt::format("World{}-{}", lesson.name, step));
        // Only steps with a ring point at something. The others are answered with Continue and
        // have no marker to keep clear of.
        if (const Handle<Object> ring = findByPath("Chalk/Ring")) {
            // The speech must cover neither the thing that the ring marks nor any button of the
            // popup behind it.
            const Rect speech = findByPath("Speech/Box")->get<Widget>()->screenArea();
            EXPECT_FALSE(speech.overlaps(ring->parent()->get<Widget>()->screenArea())) << "step " << step;
            // The kitchen upgrades open over the level popup.
            const char* popup = findByPath("KitchenUpgrades") ? "KitchenUpgrades" : "LevelSelectPopup";
            EXPECT_THAT(buttonsUnderSpeech(popup, "Tutorial/Chalk"), testing::IsEmpty()) << "step " << step;
            tapEverywhereElse(*this);
            // The taps beside the marker must have left the lesson at the same step.
            ASSERT_EQ(awaitStep(*this), step);
        }
        doAsTold(*this);
    }
    // After the last step no further message may follow.
    EXPECT_FALSE(awaitStep(*this));
    EXPECT_TRUE(lesson.hasWorked());
}

TEST(WorldLessons, LeftAtAnyStepTheGameCarriesOn) {
    for (const Lesson& lesson : kLessons) {
        for (std::size_t done = 0; done < lesson.steps.size(); ++done) {
            SCOPED_TRACE(std::string(lesson.name) + " at step " + std::to_string(lesson.steps[done]));
            GameRun game;
            comeTo(game, lesson);
            // The message is awaited before the count is checked, so the loop ends with the step
            // to be abandoned on the screen. With done = 2, two steps are followed and the third
            // is left showing.
            for (std::size_t step = 0; awaitStep(game) && step < done; ++step) {
                doAsTold(game);
            }
            // Ends the game in the middle of the step, so only what has been saved by then is
            // there after the restart.
            game.kill();
            game.restart();

            ASSERT_NO_THROW(goToLevel(game, lesson.restaurant(), lesson.levelInRestaurant()));
            // By the time a level has been reached, none of these lessons may still be waiting,
            // whichever one was interrupted.
            EXPECT_TRUE(keys::isUpgradeTutCompleted.get());
            EXPECT_FALSE(keys::canShowWelcomeMessage.get());
            EXPECT_FALSE(keys::CanShowFirstMedalMissingTutorial.get());
            EXPECT_FALSE(keys::canShowMedalTutorial.get());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, WorldLesson, testing::ValuesIn(kLessons), testing::PrintToStringParamName());

// Starts with the progress at which the kitchen lesson is first due.
class LessonTiming : public Scenario {
protected:
    LessonTiming() {
        skipStoryAndLessons();
        winLevelsBefore(kKitchenLevel);
    }

    void openKitchenLevel() {
        armKitchenLesson(kTraysPrice);
        goToWorldScreen(*this);
        openLevelPopup(*this, kKitchenLevel);
    }
};

TEST_F(LessonTiming, APopupOpenedBeforeTheLessonPutsItOffUntilItIsGone) {
    openKitchenLevel();
    // Opens the upgrades before the lesson has had time to begin, so for three seconds no message
    // may come.
    press("LevelSelectPopup/Bg/UpgradeBtn");
    EXPECT_FALSE(awaitStep(*this));

    press("KitchenUpgrades/Bg/Close");
    ASSERT_TRUE(stepUntil(isMessageShown));
    doAsTold(*this);
    // Nor can the upgrades be closed while the next step is on its way.
    stepSeconds(0.5);
    // Continue would close the upgrades in the gap between two steps and leave the lesson without
    // its screen.
    EXPECT_FALSE(findPressable("KitchenUpgrades/Bg/Continue"));
    EXPECT_EQ(followLesson(*this).back(), UpgradeTrays);
    EXPECT_TRUE(findPressable("KitchenUpgrades/Bg/Continue"));
}

TEST_F(LessonTiming, NoLessonComesOnAPopupThatHasBeenLeft) {
    for (const char* wayOut : {"LevelSelectPopup/Bg/Close", "LevelSelectPopup/Bg/PlayBtn"}) {
        openKitchenLevel();
        press(wayOut);
        // Looks at the active state and not at the message, because a lesson becomes active before
        // anything is drawn.
        EXPECT_FALSE(stepUntil([] { return worldTutorial().isTutorialActive; }, 3)) << wayOut;
        restart();
    }
}

TEST_F(LessonTiming, TheWelcomeWaitsForConsentAndNothingOpensUnderIt) {
    keys::canShowWelcomeMessage.set(true);
    armAchievementLesson();
    ASSERT_TRUE(stepUntil([] { return static_cast<bool>(findByPath("PlayBtnHolder/PlayBtn")); }));
    // Set once the start screen is up, so that the consent popup is waiting on the world screen.
    keys::ShowPolicyPopup.set(true);
    goToWorldScreen(*this);
    EXPECT_FALSE(awaitStep(*this));

    // Consent is given by hand: the flag is cleared first, then the popup closes, and only now may
    // the welcome begin.
    keys::PolicyPopupApear.set(false);
    findByPath("PrivacyPolicyPopup")->get<Popup>()->close();
    EXPECT_EQ(followLesson(*this), (std::vector<int>{Welcome, Journey}));

    restart();
    keys::canShowWelcomeMessage.set(true);
    // A request to open the kitchen is pending together with the welcome. The welcome has to win,
    // with no popup open beneath it.
    SceneRequest::OpenKitchenUpgrade = true;
    goToWorldScreen(*this);
    EXPECT_EQ(awaitStep(*this), Welcome);
    EXPECT_FALSE(isAnyPopupOpen());
}

/// The kitchen lesson comes again on the later breakfast levels until it is done. A target lesson that it
/// replaces on the popup has not been told, and comes once the kitchen lesson is over.
TEST_F(LessonTiming, ATargetLessonThatTheKitchenLessonReplacesComesAfterIt) {
    struct Popup {
        int level;
        int targetStep;
    };
    for (const auto [level, targetStep] :
         {Popup{4, DishesTarget}, Popup{5, TimeTarget}, Popup{6, NoBurnTarget}}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        winLevelsBefore(level);
        // The first level has told about coins.
        for (int step = NoLossTarget; step <= DishesTarget; ++step) {
            keys::TutLevelScreen[step].set(false);
        }
        armKitchenLesson(kTraysPrice);
        goToWorldScreen(*this);
        openLevelPopup(*this, level);
        ASSERT_EQ(awaitStep(*this), OpenKitchen);
        keepPicture(*this, fmt::format("WorldKitchenOnLevel{}", level));
        EXPECT_TRUE(isTextShown(worldStep(OpenKitchen).text));
        // Being replaced must not count as having been told: none of the target steps may be
        // recorded while the kitchen lesson shows.
        for (int step = NoLossTarget; step <= DishesTarget; ++step) {
            EXPECT_FALSE(keys::TutLevelScreen[step].get()) << "step " << step;
        }

        restart();
        // Marks the kitchen lesson as done without playing it, which leaves the popup free for the
        // target lesson.
        keys::isUpgradeTutCompleted.set(true);
        goToWorldScreen(*this);
        openLevelPopup(*this, level);
        EXPECT_EQ(awaitStep(*this), targetStep);
        keepPicture(*this, fmt::format("WorldTargetOnLevel{}", level));
        EXPECT_TRUE(isTextShown(worldStep(targetStep).text));
        // Recorded as soon as the message shows, without anybody pressing Continue.
        EXPECT_TRUE(keys::TutLevelScreen[targetStep].get());
        restart();
    }
}

/// A game that ends after the lesson is due but before it is drawn brings it back, and its gift with it.
TEST_F(LessonTiming, ABoosterIsGivenWithItsLessonAndOnlyOnce) {
    constexpr int kGiftLevel = GameData::FirstBoosterUnlockLevel;
    const int giftLevelInRestaurant = kGiftLevel - restaurantAt(kGiftLevel).firstLevel;
    winLevelsBefore(kGiftLevel);
    keys::TutLevelScreen[BurnProofPan].set(false);
    goToWorldScreen(*this);
    openLevelPopup(*this, giftLevelInRestaurant);
    // Catches the short time in which the lesson is already active but its message is not yet
    // there, and ends the game exactly then.
    ASSERT_TRUE(stepUntil([] { return worldTutorial().isTutorialActive; }));
    ASSERT_FALSE(isMessageShown());
    kill();
    restart();
    // The gift belongs to the message, so an interrupted start must not have handed it out.
    EXPECT_EQ(keys::b_BurnProofPans.get(), 0);

    goToWorldScreen(*this);
    openLevelPopup(*this, giftLevelInRestaurant);
    EXPECT_EQ(awaitStep(*this), BurnProofPan);
    EXPECT_EQ(keys::b_BurnProofPans.get(), 2);
    doAsTold(*this);
    // Pretends that one of the two has been used. If the gift came a second time, the count would
    // no longer be 1 at the end.
    keys::b_BurnProofPans.set(1);
    restart();

    goToWorldScreen(*this);
    openLevelPopup(*this, giftLevelInRestaurant);
    EXPECT_FALSE(awaitStep(*this));
    EXPECT_EQ(keys::b_BurnProofPans.get(), 1);
}

TEST_F(LessonTiming, NoKeyLessonComesOnceTheKeyIsWon) {
    // Level 2 was won by the fixture, key included. Both key lessons are flagged as due, yet with
    // no key missing neither may appear.
    keys::MissingMedalLevel.set(2);
    keys::CanShowFirstMedalMissingTutorial.set(true);
    keys::canShowMedalTutorial.set(true);
    keys::TutLevelScreen[NotEnoughKeys].set(false);
    goToWorldScreen(*this);
    EXPECT_FALSE(awaitStep(*this));
}

} // namespace
} // namespace zestivo
