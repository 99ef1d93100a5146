#include <functional>

#include "common/tutorial_gate.h"
#include "support/dish_line_steps.h"

// A press on a station answers within a few frames, with a movement that can be seen, whether it does
// something or is refused. It is heard too, with the station's own sound, with the sound of a refusal, or,
// where the station keeps quiet about a press it cannot take, not at all.

namespace zestivo {
namespace {

constexpr int kAnswerFrames = 3;
/// In the upgraded kitchen.
constexpr int kPans = 3;
constexpr const char* kRefusal = "sounds/refuse";
constexpr const char* kTapSound = "SFX/foodTapSound";
constexpr const char* kSilence = nullptr;

/// Each object's scale and angles, the station's own first, then its contents'.
std::vector<std::pair<Vec3, Vec3>> poseOf(const Object& station) {
    std::vector<std::pair<Vec3, Vec3>> pose{{station.localScale, station.localAngles()}};
    for (int index = 0; index < station.childCount(); ++index) {
        const std::vector<std::pair<Vec3, Vec3>> child = poseOf(*station.child(index));
        pose.insert(pose.end(), child.begin(), child.end());
    }
    return pose;
}

/// A kitchen, and the order of the one customer who waits in it.
struct Kitchen {
    int restaurant;
    const char* order;
};

class PressAnswers : public DishLineScenario {
protected:
    void enter(const Kitchen& kitchen) {
        SharedPreferences::drinksMaxCounts(kitchen.restaurant, 1).set(1);
        open(kitchen.restaurant, true);
        seat(kitchen.order);
    }

    /// Whether the station moved, and which sounds began, in the frames after the press.
    std::pair<bool, std::map<std::string, int, std::less<>>> answerTo(const std::string& name) {
        const Object& pressed = *station(name);
        const auto before = poseOf(pressed);
        speaker().forgetPlayed();
        tap(picturePoint(pressed));
        bool moved = false;
        for (int frame = 0; frame < kAnswerFrames; ++frame) {
            step();
            moved = moved || poseOf(pressed) != before;
        }
        return {moved, speaker().played()};
    }

    void cook() {
        tapBox(kMainDishBaseId);
        ASSERT_TRUE(stepUntil([this] { return firstTimer(kMainCourse).isDishCooked; }));
    }
};

TEST_F(PressAnswers, EveryPressMovesTheStationAndIsHeardAsItsKitchenSays) {
    struct Press {
        const char* what;
        std::function<void()> before;
        std::string station;
        /// The one sound that the press is heard by, or silence.
        const char* sound;
    };
    const auto nothing = [] {};
    const auto cookEgg = [this] {
        tapBox(kCookedMainItemId);
        ASSERT_TRUE(stepUntil([this] { return firstTimer(kMainCourse).isDishCooked; }));
    };
    const std::vector<std::pair<Kitchen, std::vector<Press>>> kitchens{
        {{kFishRestaurant, "1D"},
         {
             {"a cup that is still filling", nothing, "Drink1", kRefusal},
             {"a box with a free pan", nothing, "Box3", "sounds/place"},
             {"a box whose pans are all taken", [this] { tapBox(kCookedMainItemId, kPans - 1); }, "Box3",
              kRefusal},
             {"raw food", nothing, "3_1", kRefusal},
             {"cooked food with a plate to go to", [this] { cook(); }, "3_1", kTapSound},
             {"cooked food with no plate free", nothing, "3_2", kRefusal},
             {"an empty plate", nothing, "1_3", kRefusal},
             {"a dish that nobody has ordered, once", nothing, "1_1", kRefusal},
             {"a bottle with no dish to dress", nothing, "Dressing3", kSilence},
         }},
        {{kBreakfastRestaurant, "1CD1"},
         {
             {"a bare cookie plate", nothing, "1_1", kSilence},
             {"a raw egg", [this] { tapBox(kCookedMainItemId); }, "3_1", kTapSound},
             {"a bottle with nothing to dress", nothing, "Dressing1", kSilence},
             {"a cooked egg with a plate to go to", cookEgg, "3_1", kTapSound},
             {"a breakfast that nobody has ordered, once", nothing, "1_1", kTapSound},
             {"the same again, quickly, which throws it away", nothing, "1_1", "sounds/trash"},
             {"a table cup with nobody waiting for a drink",
              [this] {
                  ASSERT_TRUE(stepUntil([] { return findByPath("Kitchen/DrinkHolder/Drink1") != nullptr; }));
              },
              "DrinkHolder/Drink1", kTapSound},
         }},
        {{kIndianRestaurant, "1D"},
         {
             {"raw food", [this] { tapBox(kCookedMainItemId); }, "3_1", kSilence},
             {"cooked food with no plate waiting for it",
              [this] { ASSERT_TRUE(stepUntil([this] { return firstTimer(kMainCourse).isDishCooked; })); },
              "3_1", kSilence},
             {"cooked food with a plate to go to", [this] { tapBox(kMainDishBaseId); }, "3_1", kSilence},
             {"a second quick tap on an unwanted dish, which the lesson keeps from the bin",
              [this] {
                  tutorialOf(kIndianRestaurant).isTutorialActive = true;
                  tapStation("1_1");
              },
              "1_1", kSilence},
         }},
    };
    for (const auto& [kitchen, presses] : kitchens) {
        enter(kitchen);
        for (const Press& press : presses) {
            press.before();
            const auto [moved, sounds] = answerTo(press.station);
            EXPECT_TRUE(moved) << press.what;
            if (press.sound == kSilence) {
                EXPECT_TRUE(sounds.empty()) << press.what << ", heard " << sounds.begin()->first;
            } else {
                EXPECT_TRUE(sounds.contains(loadSound(press.sound).path())) << press.what;
                EXPECT_EQ(sounds.contains(loadSound(kRefusal).path()), press.sound == kRefusal) << press.what;
            }
        }
    }
}

} // namespace
} // namespace zestivo
