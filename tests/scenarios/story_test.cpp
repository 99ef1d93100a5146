/*
 * Walks through the story pages as a new player sees them and on into the first levels, checking
 * the typed captions, the price shown on a restaurant, and what a quit leaves behind. This fixture
 * does not skip the story or the lessons: open() starts the story with Play, and turnPages() waits
 * for each Next button. After the last page the first level starts directly, and from there the
 * automatic player takes over.
 */
#include "level/targets/target_handler.h"
#include "playtest/player/level_player.h"
#include "playtest/player/navigator.h"
#include "playtest/player/screens.h"
#include "progression/upgrades/kitchen_items.h"
#include "support/scenario.h"
#include "support/world_steps.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

/// How each page's text ends.
constexpr const char* kLastWords[]{"visit him in hospital...", "of our family.", "for bank payments.",
                                   "business tycoon."};

class Story : public Scenario {
protected:
    void open() {
        pressWhenReady("PlayBtnHolder/PlayBtn");
        ASSERT_TRUE(stepUntil([] { return activeSceneName() == "StoryBoard"; }));
    }

    // Turning as many pages as there are leaves the story for the first level. A failed wait ends
    // only this helper, so callers go on to check where they have arrived.
    void turnPages(int pages) {
        for (int page = 0; page < pages; ++page) {
            ASSERT_TRUE(stepUntil([] { return static_cast<bool>(findPressable("Story/Next")); }, 4));
            press("Story/Next");
        }
    }
};

TEST_F(Story, TellsItselfAndWaitsOnTheLastPage) {
    // Long enough for the page's people to have come in and its caption to be half typed.
    constexpr double kWhileTyping = 1.5;
    open();
    for (int page = 1; page <= std::ssize(kLastWords); ++page) {
        const std::string caption = "Page" + std::to_string(page) + "/Caption";
        const char* words = kLastWords[page - 1];
        ASSERT_TRUE(stepUntil([&] { return static_cast<bool>(findByPath(caption)); })) << caption;
        stepSeconds(kWhileTyping);
        // The closing words must still be missing after 1.5 seconds, which shows that the caption
        // is typed bit by bit.
        EXPECT_FALSE(isTextShown(words)) << "typed at once";
        keepPicture(*this, "Story" + std::to_string(page) + "-typing");

        ASSERT_TRUE(stepUntil([&] { return isTextShown(words); })) << words;
        keepPicture(*this, "Story" + std::to_string(page));
        // The page has to stay for three more seconds after its last word before it may turn by
        // itself.
        stepSeconds(3);
        EXPECT_TRUE(isTextShown(words)) << "no time to read it";
    }
    // The last page does not turn by itself: even after 30 seconds the story is unfinished, and
    // one press is needed.
    stepSeconds(30);
    EXPECT_FALSE(keys::isStoryFinished.get());

    turnPages(1);
    ASSERT_TRUE(stepUntil(isLevelRunning));
    EXPECT_EQ(TargetHandler::get(), LevelTargets{.coins = 55});
}

TEST_F(Story, APledgedRestaurantTellsItsPriceOnce) {
    open();
    turnPages(2);
    stepSeconds(3.5);
    press("Restaurant2/Picture");
    ASSERT_TRUE(stepUntil([] { return isTextShown("30 keys"); }, 1.2));

    stepSeconds(0.2);
    // Telling the price again would enlarge the picture, so a scale that stays under 1.1 a few
    // frames later means that only the button has reacted.
    press("Restaurant2/Picture");
    step(5);
    EXPECT_LT(findByPath("Restaurant2/Picture")->localScale.x, 1.1f) << "no more than a button's spring";
}

TEST_F(Story, BeginsAgainAfterAQuitOnAnyPageButNotAfterOneInTheFirstLevel) {
    // With four pages this quits after 0, 1, 2 and 3 turns. The next open() succeeds only if the
    // story starts over.
    for (int pages = 0; pages < std::ssize(kLastWords); ++pages) {
        open();
        turnPages(pages);
        restart();
    }
    open();
    turnPages(std::ssize(kLastWords));
    ASSERT_TRUE(stepUntil(isLevelRunning));
    stepSeconds(5);
    // The game is ended inside the level, without leaving it first. The story must count as told
    // by then, so the next start leads to the world with the first level still to be won.
    kill();
    restart();

    goToWorldScreen(*this);
    EXPECT_TRUE(isTextShown("Welcome to Zestivo"));
    goToLevel(*this, kBreakfastRestaurant, 0);
    EXPECT_TRUE(playLevel(*this).won);
}

TEST_F(Story, AFreshInstallIsPlayedThroughFiveLevelsByWhatTheScreenSays) {
    constexpr int kLevels = 5;
    open();
    turnPages(std::ssize(kLastWords));
    ASSERT_TRUE(stepUntil(isLevelRunning));
    const LevelResult first = playLevel(*this);
    ASSERT_TRUE(first.won);
    pressWhenReady("GameWinPanel/Bg/Buttons/Continue");
    // A fatal failure inside a helper does not stop its caller, so this macro ends the test here
    // instead of letting it play on from the wrong screen.
    ASSERT_NO_FATAL_FAILURE(awaitWorldScreen(*this));
    EXPECT_TRUE(stepUntil([] { return isTextShown("Welcome to Zestivo"); }, 2));

    // Levels count from zero and level 0 was played straight from the story, so 1 to 4 remain.
    for (int level = 1; level < kLevels; ++level) {
        goToLevel(*this, kBreakfastRestaurant, level);
        ASSERT_TRUE(playLevel(*this).won) << "level " << level + 1;
    }
    goToWorld(*this);

    EXPECT_EQ(keys::restaurantAndLevels(kBreakfastRestaurant, 0).get(), first.stars);
    // Five wins open level 5, the sixth, and leave level 6 locked.
    EXPECT_EQ(keys::restaurantAndLevels(kBreakfastRestaurant, kLevels).get(), kOpenLevel);
    EXPECT_EQ(keys::restaurantAndLevels(kBreakfastRestaurant, kLevels + 1).get(), kLockedLevel);
    EXPECT_EQ(keys::Medals.get(), kLevels);
    EXPECT_TRUE(keys::isResTutorialCompleted[kBreakfastRestaurant].get());
    EXPECT_FALSE(keys::canShowWelcomeMessage.get());
    EXPECT_TRUE(keys::TargetTutForFirstTime.get());
    EXPECT_TRUE(keys::AchievementTutorial.get());
    // Nothing here buys upgrades directly, so both items reach their top only if the player
    // followed the screen's prompts.
    EXPECT_TRUE(itemStateOf(kBreakfastRestaurant, kStovesItem)->isAtTop());
    EXPECT_TRUE(itemStateOf(kBreakfastRestaurant, kTraysItem)->isAtTop());
}

} // namespace
} // namespace zestivo
