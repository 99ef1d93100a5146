/*
 * Lets the automatic player play real levels and checks both the player and the kitchens. The
 * first tests cover winning level after level, finding the way between restaurants and keeping to
 * a human pace. The parameterized ones then run for each restaurant: everything on the menu gets
 * served, a random mess can be cleared without leaving anything occupied, and the player can take
 * over in the middle of one. MessyKitchen makes and clears that mess, using the same seed for the
 * game and for its taps.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "data/shared_preferences.h"
#include "dishline/boxes/ingredient_box.h"
#include "dishline/cookware/cookware.h"
#include "dishline/plates/dish_holder.h"
#include "engine/input/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "extras/side_orders/side_order_cooker.h"
#include "level/main_game_controller.h"
#include "level/targets/target_handler.h"
#include "playtest/player/hand.h"
#include "playtest/player/kitchen_view.h"
#include "playtest/player/level_player.h"
#include "playtest/player/navigator.h"
#include "playtest/player/saved_games.h"
#include "playtest/tuning/level_plans.h"
#include "progression/boosters/booster_table.h"
#include "support/scenario.h"

// Whole levels, played by the automatic player.

namespace zestivo {
namespace {

using WholeLevels = Scenario;

// No level is won in advance here, so each one is opened by winning the one before, and the first
// loss ends the test.
TEST_F(WholeLevels, TheTenBreakfastLevelsAreWonOneAfterAnother) {
    skipStoryAndLessons();
    for (int level = 0; level < levelCountOf(kBreakfastRestaurant); ++level) {
        goToLevel(*this, kBreakfastRestaurant, level);
        ASSERT_TRUE(playLevel(*this).won) << "level index " << level;
    }
}

TEST_F(WholeLevels, ThePlayerFindsItsWayFromOneKitchenToAnother) {
    // The way leads from a late bistro level to the first fish level and back to a different
    // bistro level, so both the restaurant and the level have to be changed.
    startLevel(*this, {.restaurant = kBistroRestaurant, .level = 19});
    for (const auto& [restaurant, level] : {std::pair(kFishRestaurant, 0), {kBistroRestaurant, 18}}) {
        goToLevel(*this, restaurant, level);
        EXPECT_EQ(activeSceneName(), sceneNameOf(restaurant));
        EXPECT_EQ(MainGameController::Instance->CurrentLevelOrg, level);
    }
}

// Notes the frame number of each tap that reaches its object, in the order of arrival.
class TapRecorder final : public Component {
public:
    std::vector<long> frames;

private:
    void onTap() override { frames.push_back(frameNumber()); }
};

TEST_F(WholeLevels, NoPlayerPressesFasterThanItsSkill) {
    // A scene with nothing but one tappable pad, so no kitchen can swallow or delay a press.
    registerScene("Bare", [](Object& root) { root.addChild("Pad").add<Collider>(Vec2(1)); });
    loadScene("Bare");
    step(2);
    Object& pad = *findByPath("Pad");
    std::vector<long>& frames = pad.add<TapRecorder>().frames;

    for (const Skill& skill : kSkills) {
        frames.clear();
        Hand hand(*this, skill);
        for (int gesture = 0; gesture < 30; ++gesture) {
            // Three single taps, then two double taps, in turn. Thirty gestures hold 18 single and
            // 12 double taps, which makes 18 + 24 = 42 presses.
            ASSERT_TRUE(hand.make({pad, gesture % 5 < 3 ? Gesture::Kind::Tap : Gesture::Kind::DoubleTap}));
        }
        ASSERT_EQ(frames.size(), 42U);
        // Compares each press with the one skill.presses before it, so no stretch shorter than
        // skill.inSeconds can hold more than skill.presses gaps. If presses were 3, press 3 would
        // be measured against press 0, press 4 against press 1, and so on.
        for (std::size_t press = skill.presses; press < frames.size(); ++press) {
            EXPECT_GE(frames[press] - frames[press - skill.presses], skill.inSeconds * kFramesPerSecond);
        }
    }
}

// Not based on Scenario: the tests create their own GameRun, some of them several in a row.
class EveryKitchen : public testing::TestWithParam<RestaurantInfo> {
protected:
    const int restaurant = GetParam().number;
    const bool isBreakfast = restaurant == kBreakfastRestaurant;
};

TEST_P(EveryKitchen, ServesEveryOrderCodeWithAndWithoutUpgradesAndWithEachBooster) {
    const std::set<std::string> menu = codesOrderedUpTo(restaurant, levelCountOf(restaurant) - 1);
    // Two runs without a booster, one before and one after the upgrades, and then one more for
    // each booster.
    std::vector<LevelSetUp> setUps{{.isFullyUpgraded = false}, {.isFullyUpgraded = true}};
    for (int booster = 0; booster < kPreLevelBoosters; ++booster) {
        setUps.push_back({.booster = booster});
    }

    for (LevelSetUp& setUp : setUps) {
        SCOPED_TRACE(testing::Message()
                     << "upgraded " << setUp.isFullyUpgraded << ", booster " << setUp.booster);
        std::set<std::string> served;
        // A single level need not order the whole menu. The codes served are collected over the
        // levels listed here before they are compared.
        for (const int level : isBreakfast ? std::vector{5} : std::vector{12, 14}) {
            GameRun game;
            setUp.restaurant = restaurant;
            setUp.level = level;
            startLevel(game, setUp);
            // Makes sure that the booster is really in use; otherwise the run would prove nothing
            // about it.
            ASSERT_TRUE(setUp.booster < 0 || kBoosters[setUp.booster].isSelected.get());
            for (const auto& [code, count] : playLevel(game).served) {
                served.insert(code);
            }
        }
        // The sets must be equal, so a dish that is missing fails and so does one that is not on
        // the menu.
        EXPECT_THAT(served, testing::ContainerEq(menu));
    }
}

/// A level that goes on for as long as a test needs: its target is out of reach and nobody gives up.
class MessyKitchen {
public:
    MessyKitchen(const LevelSetUp& setUp, unsigned seed) : game({.seed = seed}), chance_(seed) {
        startLevel(game, setUp);
        // Has to follow startLevel, so that the level's own target does not replace it.
        TargetHandler::set({.coins = 100'000});
        game.step(2);
        SharedPreferences::isPatienceFreezed.set(true);
    }

    /// Taps stations at random, now and then cooks properly, and now and then lets everything burn.
    void makeMess() {
        for (int round = 0; round < 6; ++round) {
            // Each round starts with three seconds of proper cooking, so that the random taps meet
            // pans and plates in use.
            const double until = runSeconds() + 3;
            playUntil(game, kExpert, [until] { return runSeconds() >= until; });
            for (int press = 0; press < 25; ++press) {
                // Collected anew for each press, since the press before may have added or removed
                // objects.
                std::vector<Handle<Object>> stations = allActiveObjects();
                std::erase_if(stations,
                              [](const Handle<Object>& object) { return !object->get<Collider>(); });
                tap(*stations[chance_() % stations.size()], 1 + chance_() % 2);
                game.step(static_cast<int>(chance_() % 20));
            }
            // The long wait leaves food on the heat, the short one lets the next round start with
            // things half done.
            game.stepSeconds(chance_() % 2 == 0 ? 20 : 5);
        }
    }

    /// Nothing half made can be thrown away, so it is finished first.
    void clearAway(KitchenView& kitchen) {
        // One pass rarely suffices: a half-made dish needs an ingredient that must cook first. The
        // passes are therefore repeated with two seconds between them, and the view is refreshed
        // before each course.
        for (int round = 0; round < 30; ++round) {
            for (const CourseStations& course : kitchen.courses) {
                kitchen.look();
                clearAway(kitchen, course);
            }
            game.stepSeconds(2);
        }
    }

    GameRun game;

private:
    void clearAway(const KitchenView& kitchen, const CourseStations& course) {
        const auto anyPlateIs = [&](PlateStage stage) {
            return std::ranges::any_of(course.plates,
                                       [&](auto plate) { return kitchen.stageOf(*plate) == stage; });
        };
        // In the bistro the base goes on last, so the base box completes a half-made plate.
        // Elsewhere the plate already has its base and waits for the cooked item.
        const bool baseComesLast = MainGameController::Instance->selectedRes == kBistroRestaurant;
        const bool arePansEmpty = std::ranges::all_of(course.pans, &Cookware::isCookingWareEmpty);
        // A new item is started only when the pans are empty, because one that is already in a pan
        // can complete the plate.
        if (anyPlateIs(PlateStage::HalfMade) && (baseComesLast || arePansEmpty)) {
            tap((baseComesLast ? course.baseBox : course.itemBox)->object());
        }
        for (const Handle<Cookware>& pan : course.pans) {
            const PanStage stage = kitchen.stageOf(*pan);
            // A cooked item needs a plate with a base to go to. One is laid out first, unless a
            // half-made plate is already waiting.
            if (stage == PanStage::Cooked && course.baseBox && !baseComesLast &&
                !anyPlateIs(PlateStage::HalfMade)) {
                tap(course.baseBox->object());
            }
            if (stage == PanStage::Cooked || stage == PanStage::Burnt) {
                tap(*pan->object().child(0), 2);
            }
        }
        // Plates come last, so that a dish completed earlier in this pass can be thrown away at
        // once.
        for (const Handle<DishHolder>& plate : course.plates) {
            if (plate->dish()) {
                tap(plate->object(), 2);
            }
        }
    }

    void tap(const Object& object, unsigned times = 1) {
        // Read once for both taps: after the first one the object may have moved or disappeared.
        const Vec2 point = picturePoint(object);
        for (unsigned time = 0; time < times; ++time) {
            game.tap(point);
            game.step(3);
        }
    }

    std::mt19937 chance_;
};

void expectAllFree(const KitchenView& kitchen) {
    for (const Handle<Object>& object : allActiveObjects()) {
        if (const Handle<Cookware> cookware = object->get<Cookware>()) {
            EXPECT_TRUE(cookware->isCookingWareEmpty()) << object->name();
        } else if (const Handle<DishHolder> plate = object->get<DishHolder>()) {
            EXPECT_EQ(plate->dishCode(), "") << object->name();
            EXPECT_THAT(plate->deliveryItemsContent, testing::IsEmpty()) << object->name();
            EXPECT_TRUE(isPressable(*object)) << object->name();
        }
    }
    // The counts of live ingredients must have come back to zero with the things themselves. A
    // count left too high would keep its box from giving out more.
    for (const LiveItemCap& cap : *MainGameController::mainIngredientsInfo) {
        EXPECT_EQ(cap.CurrentCount, 0);
        EXPECT_TRUE(cap.CanCreate);
    }
    // Side orders cannot be thrown away.
    EXPECT_EQ(MainGameController::sideOrderCap().CurrentCount, std::ssize(kitchen.cookedSideOrders()));
}

TEST_P(EveryKitchen, HasAllPansPlatesAndCapsFreeOnceAnyMessIsClearedAway) {
    int burnt = 0;
    int trashed = 0;
    int sold = 0;
    // Seed 1 plays without upgrades, seeds 2 to 4 with them, and seed 4 also takes booster 1.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        MessyKitchen messy({.restaurant = restaurant,
                            .level = isBreakfast ? 8 : 15,
                            .isFullyUpgraded = seed > 1,
                            .booster = seed == 4 ? 1 : -1},
                           seed);
        messy.makeMess();
        KitchenView kitchen;
        messy.clearAway(kitchen);

        // The checks below mean something only while the level is still running.
        ASSERT_TRUE(isLevelRunning());
        expectAllFree(kitchen);
        burnt += SharedPreferences::BurnedDishes.get();
        trashed += SharedPreferences::TrashedDishes.get();
        sold += SharedPreferences::SoldDishes.get();
    }
    // Proves that the mess was real: over the four seeds together, food was burnt, thrown away and
    // sold.
    EXPECT_THAT((std::array{burnt, trashed, sold}), testing::Each(testing::Gt(0)));
}

TEST_P(EveryKitchen, IsTakenOverInAnyStateAndEverybodyIsServed) {
    MessyKitchen messy({.restaurant = restaurant, .level = isBreakfast ? 8 : 15, .isFullyUpgraded = true}, 7);
    messy.makeMess();
    // The player takes over from the pause menu, so it has to find its way out of that first.
    messy.game.press("PauseBtn");

    // Nobody leaves unserved, so the level ends only if every order is made.
    EXPECT_FALSE(playLevel(messy.game).served.empty());
    EXPECT_EQ(SharedPreferences::totalLossCustomer.get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Restaurant, EveryKitchen, testing::ValuesIn(kRestaurants),
                         [](const auto& info) { return std::to_string(info.param.number); });

} // namespace
} // namespace zestivo
