/*
 * Plays the lessons given inside levels and checks that they can be followed, left, or tapped
 * through without spoiling the level. A test first fixes the saved progress, then clears the flags
 * of the lessons it wants to see, and only then enters the level. From there it steers by the text
 * of the speech panel: a step counts as over when that text changes. One table of lessons drives
 * three parameterized tests, another drives two tests on when a message stops the clock, and the
 * remaining tests cover special cases. Clock, timer and patience are shared game state, so most
 * tests end by checking that they run again.
 */
#include <random>

#include "data/shared_preferences.h"
#include "engine/core/clock.h"
#include "engine/input/collider.h"
#include "engine/scene/search.h"
#include "level/main_game_controller.h"
#include "level/serving/customer_choice.h"
#include "playtest/player/level_player.h"
#include "playtest/player/navigator.h"
#include "playtest/player/saved_games.h"
#include "playtest/player/screens.h"
#include "support/scenario.h"
#include "support/speech_sight.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

// Gives "" both when there is no speech panel and when its text is empty, so the tests read an
// empty string as "no step is showing".
std::string message() {
    const Handle<Object> text = findByPath("TutMain/Speech/Text");
    return text ? *shownText(*text) : "";
}

/// A player who does what the chef says, and nothing else.
class TutorialScenario : public Scenario {
protected:
    // The order counts. The flags are cleared after the progress has been set up, so that nothing
    // done there can mark them as seen again, and before the level is entered, so that it starts
    // with the lesson due.
    void arriveAt(int restaurant, int level, const std::vector<FlagKey>& unseen) {
        skipStoryAndLessons();
        winLevelsBefore(globalLevelOf(restaurant, level));
        forget(unseen);
        goToLevel(*this, restaurant, level);
    }

    static void forget(const std::vector<FlagKey>& seen) {
        for (const FlagKey& key : seen) {
            key.set(false);
        }
    }

    // The two steps after the tap give the game time to react before the caller looks at the
    // result.
    void tapAt(Vec2 point) {
        tap(point);
        step(2);
    }
    // The station has to exist under Kitchen, as the found object is used without a check.
    void tapStation(const std::string& name) { tapAt(picturePoint(*findObject("Kitchen/" + name))); }

    // A failed ASSERT only returns from this helper. Callers that must not go on without a message
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    void awaitMessage() {
        ASSERT_TRUE(stepUntil([] { return !message().empty(); }));
    }

    /// Presses what the step offers, if anything, and waits until the step has gone.
    void followStep() {
        awaitMessage();
        const std::string said = message();
        // A step may offer something to press, or may pass by itself while we wait. Either ends
        // the wait, and only in the first case, with the old text still showing, is there
        // something to press.
        ASSERT_TRUE(stepUntil([&] { return findPrompt() || message() != said; })) << said;
        if (message() == said) {
            press(*findPrompt());
        }
        // The changed text is the only sign that the step has gone. An empty text counts as a
        // change too, so the last step ends the same way as those before it.
        ASSERT_TRUE(stepUntil([&] { return message() != said; })) << said;
    }

    // Runs at least once, so a lesson that never shows a message fails in followStep instead of
    // passing unnoticed. It stops at the first empty text after a step.
    void followAll() {
        do {
            ASSERT_NO_FATAL_FAILURE(followStep());
        } while (!message().empty());
    }

    void expectLevelToRun() {
        // Longer than the 1 second after which the slowest of stoppingMessages() stops the game,
        // so a stop still pending from a closed message would show up here.
        stepSeconds(2.5);
        EXPECT_EQ(message(), "");
        EXPECT_EQ(timeScale(), 1);
        EXPECT_FALSE(keys::isTimerStopped.get());
        EXPECT_FALSE(keys::isPatienceFreezed.get());
    }
};

struct Lesson {
    std::string name;
    int restaurant;
    // Counted from 0 within the restaurant, as goToLevel takes it.
    int level;
    // The number of messages, not of flags: SideOrder has four messages under one flag, while
    // DishesAndButter has two of each.
    int steps;
    /// The keys that record it.
    std::vector<FlagKey> seen;
    /// What the player taps unasked before it shows.
    std::vector<std::string> opening{};
};

// Found by GoogleTest through its name. PrintToStringParamName turns the result into a part of the
// test name, so the names in the table must be unique and made of letters, digits and underscores.
void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.name;
}

// A walk-through belongs to the first level of its restaurant (index 0) and is recorded by that
// restaurant's own flag. It needs no opening taps.
Lesson walkThrough(std::string name, int restaurant, int steps) {
    return {std::move(name), restaurant, 0, steps, {keys::isResTutorialCompleted[restaurant]}};
}

std::vector<Lesson> allLessons() {
    return {
        walkThrough("Breakfast", kBreakfastRestaurant, 7),
        walkThrough("Fish", kFishRestaurant, 5),
        walkThrough("Bistro", kBistroRestaurant, 5),
        walkThrough("Donuts", kDonutRestaurant, 5),
        walkThrough("Pizza", kPizzaRestaurant, 6),
        walkThrough("Burger", kBurgerRestaurant, 5),
        walkThrough("Indian", kIndianRestaurant, 5),
        {"DishesAndButter", kBreakfastRestaurant, 4, 2, {keys::TutRes05[13], keys::TutRes05[8]}},
        {"ClockAndSauce", kBreakfastRestaurant, 5, 2, {keys::TutRes05[12], keys::TutRes05[9]}},
        {"Likes", kBreakfastRestaurant, 7, 2, {keys::FirstCustomer, keys::isLikesTutCompleted}},
        {"SideOrder", kDonutRestaurant, 14, 4, {keys::isRes08SideDishTutDone}},
        {"Lasagna", kPizzaRestaurant, 2, 7, {keys::TutRes03[0]}},
        {"Pepperoni", kPizzaRestaurant, 5, 1, {keys::TutRes03[1]}, {"Box1", "Box3", "Dressing1", "1_1"}},
        {"Olives", kPizzaRestaurant, 12, 1, {keys::TutRes03[2]}, {"Box1", "Box3", "Dressing1", "Dressing2"}},
    };
}

// TutorialScenario is already a fixture, so only the parameter interface is added here, not a
// second fixture base.
class EveryLesson : public TutorialScenario, public testing::WithParamInterface<Lesson> {
protected:
    void open() {
        // Lets the level get going before the opening stations are tapped. For a lesson without an
        // opening, this is all that happens.
        step(2);
        for (const std::string& station : GetParam().opening) {
            tapStation(station);
        }
    }

    void tapEverythingButTheMarker() {
        const Handle<Object> chalk = findByPath("Chalk");
        // The list is taken once, but the taps below may remove objects from the scene. That is
        // why each handle is tested again before it is used.
        for (const Handle<Object>& object : allActiveObjects()) {
            const bool isStation = object && object->get<Collider>() && isPressable(*object);
            // Leaves out whatever lies within 40 units of the marker, since tapping there would do
            // what the step asks. Without a marker nothing is left out.
            if (isStation &&
                !(chalk && distance({picturePoint(*chalk), 0}, {picturePoint(*object), 0}) < 40)) {
                tapAt(picturePoint(*object));
            }
        }
    }
};

TEST_P(EveryLesson, IsFollowedDespiteStrayTapsAndPauses) {
    const Lesson& lesson = GetParam();
    arriveAt(lesson.restaurant, lesson.level, lesson.seen);
    // A lesson with an opening depends on its stations being tapped in the given order, so it is
    // spared this early tap.
    if (lesson.opening.empty()) {
        // Before the level's very first frame.
        tapStation("Box3");
    }
    open();
    for (int number = 1; number <= lesson.steps; ++number) {
        ASSERT_NO_FATAL_FAILURE(awaitMessage()) << number;
        const std::string said = message();
        stepSeconds(0.4);
        tapEverythingButTheMarker();
        press("PauseBtn");
        stepSeconds(3);
        pressWhenReady("Bg/Resume");
        stepSeconds(0.6);
        // Neither the stray taps nor three seconds in the pause menu may move the lesson on or
        // take its message away.
        ASSERT_EQ(message(), said);
        ASSERT_TRUE(stepUntil([] { return findPrompt() || findByPath("Chalk"); }));
        keepPicture(*this, lesson.name + std::to_string(number));
        ASSERT_NO_FATAL_FAILURE(followStep());
    }
    for (const FlagKey& key : lesson.seen) {
        EXPECT_TRUE(key.get());
    }
    expectLevelToRun();
    // The automatic player finishes the level from the state the lesson left behind. More than two
    // dishes show that the kitchen still works.
    EXPECT_GT(playLevel(*this).dishes, 2);
}

TEST_P(EveryLesson, CanBeLeftAtEveryStep) {
    const Lesson& lesson = GetParam();
    arriveAt(lesson.restaurant, lesson.level, lesson.seen);
    // Leaves the lesson once at each of its steps. With 5 steps, done runs from 0 to 4: rounds 0,
    // 2 and 4 quit through the pause menu, rounds 1 and 3 restart the game instead.
    for (int done = 0; done < lesson.steps; ++done) {
        open();
        for (int number = 0; number < done; ++number) {
            ASSERT_NO_FATAL_FAILURE(followStep());
        }
        awaitMessage();
        // Past the 1 second after which a message may stop the game, so that the level is also
        // left while the clock stands still.
        stepSeconds(1.2);
        if (done % 2 == 0) {
            press("PauseBtn");
            pressWhenReady("Bg/Quit");
            // The controller's Instance becomes null when the level is gone. Only then is it fair
            // to ask whether the clock was set running again.
            ASSERT_TRUE(stepUntil([] { return !MainGameController::Instance; }));
            step();
            ASSERT_EQ(timeScale(), 1);
        } else {
            restart();
        }
        // The last round does not clear the flags, so the level played at the end starts with
        // whatever leaving at the last step has stored.
        if (done + 1 < lesson.steps) {
            forget(lesson.seen);
        }
        goToLevel(*this, lesson.restaurant, lesson.level);
    }
    EXPECT_GT(playLevel(*this).dishes, 2);
}

TEST_P(EveryLesson, SurvivesAHailOfTaps) {
    const Lesson& lesson = GetParam();
    arriveAt(lesson.restaurant, lesson.level, lesson.seen);
    // Seeded from the level, so a failing run can be repeated tap for tap.
    std::minstd_rand chance(lesson.level + 1);
    // Stops early if the level ends under the taps. Otherwise 600 taps of two steps each are made.
    for (int taps = 0; taps < 600 && isLevelRunning(); ++taps) {
        // Anywhere on the counter.
        const float x = chance() % 1334;
        // Gives a y from 380 to 749, with x from 0 to 1333.
        const float y = 380 + chance() % 370;
        tapAt({x, y});
    }
    playLevel(*this);
    // However the taps fell, by the end of the level the first flag of the lesson must be
    // recorded.
    EXPECT_TRUE(lesson.seen.front().get());
}

INSTANTIATE_TEST_SUITE_P(Tutorials, EveryLesson, testing::ValuesIn(allLessons()),
                         testing::PrintToStringParamName());

// The win message needs its own flag unseen, besides the walk-through's. While it holds the game,
// the result must already be stored and the win panel must still be waiting.
TEST_F(TutorialScenario, TheFirstWinIsStoredAndCheeredBeforeItsPopup) {
    arriveAt(kBreakfastRestaurant, 0,
             {keys::isResTutorialCompleted[kBreakfastRestaurant], keys::TutRes05[7]});
    playUntil(*this, kExpert, [] { return isTextShown("Hurrah!"); });
    stepSeconds(3);
    keepPicture(*this, "Hurrah");
    EXPECT_EQ(timeScale(), 0);
    EXPECT_GT(keys::restaurantAndLevels(kBreakfastRestaurant, 0).get(), 0);
    EXPECT_FALSE(findByPath("GameWinPanel"));

    followStep();
    pressWhenReady("GameWinPanel/Bg/Buttons/Continue");
    EXPECT_TRUE(stepUntil([] { return !MainGameController::Instance; }));
}

TEST_F(TutorialScenario, TheFirstBurntEggOfALevelIsPointedOut) {
    // No flag is cleared, because this message comes up without one.
    arriveAt(kBreakfastRestaurant, 1, {});
    stepSeconds(1);
    tapStation("Box3");
    awaitMessage();
    stepSeconds(1.5);
    keepPicture(*this, "Burnt");
    EXPECT_EQ(timeScale(), 0);

    // Read once, before tapping: the prompt may be gone after the first tap, and the second has to
    // land on the same spot. The two taps together throw the egg away, which counts as one trashed
    // dish.
    const Vec2 egg = picturePoint(*findPrompt());
    tapAt(egg);
    tapAt(egg);
    EXPECT_EQ(keys::TrashedDishes.get(), 1);
    expectLevelToRun();
}

TEST_F(TutorialScenario, ALevelThatEndsDuringAStepTakesItAwayAndARunOfLossesBringsAdvice) {
    // One loss is already on record, so losing this level makes it a run of losses.
    keys::gameLoosCounter.set(1);
    arriveAt(kBreakfastRestaurant, 5, {keys::TutRes05[9]});
    // Nobody plays, so the level runs out by itself; the long limit leaves time for that. The
    // lesson message is still up when the popup arrives, and has to go once the player gives up.
    ASSERT_TRUE(stepUntil([] { return findByPath("AddTime-Popup/Bg/GiveUp") != nullptr; }, 300));
    EXPECT_TRUE(isTextShown("Topping Unlocked!"));
    pressWhenReady("Bg/GiveUp");
    stepSeconds(1);
    EXPECT_EQ(message(), "");

    awaitMessage();
    stepSeconds(1);
    keepPicture(*this, "Advice");
    EXPECT_TRUE(isTextShown("Upgrade Your Kitchen"));
    EXPECT_THAT(buttonsUnderSpeech("EndGamePanel", "Tutorial/Chalk"), testing::IsEmpty());
    followStep();
    pressWhenReady("EndGamePanel/Bg/Buttons/Continue");
    EXPECT_TRUE(stepUntil([] { return !MainGameController::Instance; }));
}

TEST_F(TutorialScenario, AWalkThroughThatIsStillDueGoesBeforeTheLevelsOwnLesson) {
    struct Case {
        int restaurant;
        int level;
        FlagKey lesson;
    };
    const Case cases[] = {{kPizzaRestaurant, 2, keys::TutRes03[0]},
                          {kPizzaRestaurant, 5, keys::TutRes03[1]},
                          {kPizzaRestaurant, 3, keys::FirstCustomer},
                          {kDonutRestaurant, 14, keys::isRes08SideDishTutDone}};
    skipStoryAndLessons();
    // Done once for the whole table. Stopping before pizza level 6 leaves the pizza levels used
    // here, 2, 3 and 5, within reach.
    winLevelsBefore(globalLevelOf(kPizzaRestaurant, 6));
    for (const auto& [restaurant, level, lesson] : cases) {
        SCOPED_TRACE(level);
        forget({keys::isResTutorialCompleted[restaurant], keys::isLikesTutCompleted, lesson});
        goToLevel(*this, restaurant, level);
        ASSERT_NO_FATAL_FAILURE(followAll());
        expectLevelToRun();
        EXPECT_TRUE(keys::isResTutorialCompleted[restaurant].get());
        // The level's own lesson was held back and not merely skipped: its flag stays unset, so it
        // can still come on a later visit.
        EXPECT_FALSE(lesson.get());
        restart();
    }
}

/// A breakfast message that stops the game a while after it shows, until it is closed.
struct StoppingMessage {
    const char* name;
    int level;
    std::vector<FlagKey> unseen;
    /// How the message begins.
    std::string_view says;
    // Seconds from the message showing until the clock stops.
    double stopsAfter = 1;
    /// What brings it on.
    void (*bringOn)(GameRun&) = [](GameRun&) {};
};

std::vector<StoppingMessage> stoppingMessages() {
    return {
        {.name = "level complete",
         .level = 0,
         .unseen = {keys::TutRes05[7]},
         .says = "Hurrah!",
         .stopsAfter = 0.5,
         .bringOn = [](GameRun& game) { playUntil(game, kExpert, [] { return !message().empty(); }); }},
        {.name = "dishes and butter",
         .level = 4,
         .unseen = {keys::TutRes05[13], keys::TutRes05[8]},
         .says = "You Need to serve dishes"},
        {.name = "clock and sauce",
         .level = 5,
         .unseen = {keys::TutRes05[12], keys::TutRes05[9]},
         .says = "You Need to reach the goal"},
        {.name = "likes",
         .level = 7,
         .unseen = {keys::FirstCustomer, keys::isLikesTutCompleted},
         .says = "Keep Customer happy"},
        {.name = "likes, the customer",
         .level = 7,
         .unseen = {keys::FirstCustomer, keys::isLikesTutCompleted},
         .says = "Serve food before half the time",
         .bringOn =
             [](GameRun& game) {
                 // This is the second message of the lesson, so the first is closed here. The wait
                 // asks for a text that is neither empty nor the first one, because the panel may
                 // be empty in between.
                 ASSERT_TRUE(game.stepUntil([] { return static_cast<bool>(findPrompt()); }));
                 const std::string first = message();
                 game.press(*findPrompt());
                 ASSERT_TRUE(game.stepUntil([&] { return !message().empty() && message() != first; }));
             }},
        {.name = "burnt egg",
         .level = 1,
         .unseen = {},
         .says = "Burn Some thing?",
         .bringOn =
             [](GameRun& game) {
                 game.stepSeconds(1);
                 game.tap(picturePoint(*findObject("Kitchen/Box3")));
             }},
    };
}

TEST_F(TutorialScenario, AMessageThatStopsTheGameDoesSoOnceItHasShownForItsTime) {
    // The clock is read just before and just after the moment of the stop: at 0.9 and 1.1 seconds
    // for a delay of 1, at 0.4 and 0.6 for a delay of 0.5.
    constexpr double kMargin = 0.1;
    for (const StoppingMessage& test : stoppingMessages()) {
        SCOPED_TRACE(test.name);
        arriveAt(kBreakfastRestaurant, test.level, test.unseen);
        test.bringOn(*this);
        awaitMessage();
        EXPECT_TRUE(message().starts_with(test.says)) << message();
        stepSeconds(test.stopsAfter - kMargin);
        EXPECT_EQ(timeScale(), 1);
        stepSeconds(2 * kMargin);
        EXPECT_EQ(timeScale(), 0);
        restart();
    }
}

TEST_F(TutorialScenario, AMessageThatStopsTheGameLetsItRunWhenClosedBeforeThen) {
    for (const StoppingMessage& test : stoppingMessages()) {
        SCOPED_TRACE(test.name);
        arriveAt(kBreakfastRestaurant, test.level, test.unseen);
        test.bringOn(*this);
        // Each of them at the moment that it offers a way on.
        do {
            awaitMessage();
            const std::string said = message();
            ASSERT_TRUE(stepUntil([] { return static_cast<bool>(findPrompt()); })) << said;
            // The way on must be offered before the stop sets in, otherwise this test would not be
            // closing the message early.
            ASSERT_EQ(timeScale(), 1) << said;
            press(*findPrompt());
            ASSERT_TRUE(stepUntil([&] { return message() != said; }, 0.4)) << said;
            stepSeconds(0.1);
        } while (!message().empty());

        // Longer than the longest delay, 1 second. A stop that was not called off with its message
        // would have struck by now.
        stepSeconds(1.5);
        EXPECT_EQ(timeScale(), 1);
        restart();
    }
}

/// Even before its first message, which waits for a customer or for a topped pizza.
TEST_F(TutorialScenario, APizzaLessonHoldsThePatienceOfTheFirstCustomerFromTheStart) {
    struct Case {
        int level;
        std::vector<FlagKey> unseen;
        bool holds = true;
    };
    // The last case is the control: with no pizza lesson due, patience must fall as usual.
    const Case cases[] = {{2, {keys::TutRes03[0]}},
                          {5, {keys::TutRes03[1]}},
                          {12, {keys::TutRes03[2]}},
                          {.level = 3, .unseen = {}, .holds = false}};
    for (const auto& [level, unseen, holds] : cases) {
        SCOPED_TRACE(level);
        arriveAt(kPizzaRestaurant, level, unseen);
        ASSERT_TRUE(stepUntil([] { return static_cast<bool>(firstSeatedCustomer()); }));
        stepSeconds(3);
        const CustomerController& customer = *firstSeatedCustomer();
        // An exact comparison is right here: held patience still has its full starting value, and
        // after three seconds of waiting any fall would show.
        EXPECT_EQ(customer.currentCustomerPatience == customer.customerPatience, holds);
        restart();
    }
}

TEST_F(TutorialScenario, ALessonLeftHalfWayHoldsBackNoOtherKitchen) {
    struct Case {
        int restaurant;
        int level;
        FlagKey lesson;
        /// What brings its message on.
        std::vector<std::string> opening{};
    };
    const Case cases[] = {{kPizzaRestaurant, 0, keys::isResTutorialCompleted[kPizzaRestaurant]},
                          {kPizzaRestaurant, 2, keys::TutRes03[0]},
                          {kPizzaRestaurant, 5, keys::TutRes03[1], {"Box1", "Box3"}},
                          {kDonutRestaurant, 14, keys::isRes08SideDishTutDone},
                          {kBreakfastRestaurant, 0, keys::isResTutorialCompleted[kBreakfastRestaurant]},
                          {kBreakfastRestaurant, 7, keys::isLikesTutCompleted}};
    skipStoryAndLessons();
    winLevelsBefore(globalLevelOf(kPizzaRestaurant, 6));
    for (const auto& [restaurant, level, lesson, opening] : cases) {
        SCOPED_TRACE(::testing::Message() << restaurant << " " << level);
        forget({lesson, keys::FirstCustomer});
        goToLevel(*this, restaurant, level);
        step(2);
        for (const std::string& station : opening) {
            tapStation(station);
        }
        awaitMessage();
        press("PauseBtn");
        pressWhenReady("Bg/Quit");
        ASSERT_TRUE(stepUntil([] { return !MainGameController::Instance; }));

        // A level elsewhere, without a lesson due. Anything left frozen by the abandoned lesson
        // would show in its clock, timer or patience.
        goToLevel(*this, kFishRestaurant, 1);
        ASSERT_TRUE(stepUntil([] { return static_cast<bool>(firstSeatedCustomer()); }));
        // Compared with a second reading two seconds later: it must have become smaller, which
        // shows that patience is running.
        const float patience = firstSeatedCustomer()->currentCustomerPatience;
        stepSeconds(2);
        EXPECT_EQ(message(), "");
        EXPECT_EQ(timeScale(), 1);
        EXPECT_FALSE(keys::isTimerStopped.get());
        EXPECT_LT(firstSeatedCustomer()->currentCustomerPatience, patience);
        EXPECT_GT(playLevel(*this).dishes, 2);
    }
}

} // namespace
} // namespace zestivo
