#include <functional>

#include "support/dish_line_steps.h"

// A press on a station answers within a few frames, with a movement that can be seen and a sound, whether it
// does something or is refused.

namespace zestivo {
namespace {

constexpr int kAnswerFrames = 3;
/// In the upgraded kitchen.
constexpr int kPans = 3;
constexpr const char* kRefusal = "sounds/refuse";

/// Each object's scale and angles, the station's own first, then its contents'.
std::vector<std::pair<Vec3, Vec3>> poseOf(const Object& station) {
    std::vector<std::pair<Vec3, Vec3>> pose{{station.localScale, station.localAngles()}};
    for (int index = 0; index < station.childCount(); ++index) {
        const std::vector<std::pair<Vec3, Vec3>> child = poseOf(*station.child(index));
        pose.insert(pose.end(), child.begin(), child.end());
    }
    return pose;
}

class PressAnswers : public DishLineScenario {
protected:
    void SetUp() override {
        SharedPreferences::drinksMaxCounts(kFishRestaurant, 1).set(1);
        open(kFishRestaurant, true);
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
};

TEST_F(PressAnswers, EveryPressMovesTheStationAndIsHeardAndARefusalSaysSo) {
    struct Press {
        const char* what;
        std::function<void()> before;
        std::string station;
        const char* sound;
    };
    const auto nothing = [] {};
    const auto fillPans = [this] { tapBox(kCookedMainItemId, kPans - 1); };
    const auto cook = [this] {
        tapBox(kMainDishBaseId);
        ASSERT_TRUE(stepUntil([this] { return firstTimer(kMainCourse).isDishCooked; }));
    };
    const std::vector<Press> presses{
        {"a cup that is still filling", nothing, "Drink1", kRefusal},
        {"a box with a free pan", nothing, "Box3", "sounds/place"},
        {"a box whose pans are all taken", fillPans, "Box3", kRefusal},
        {"raw food", nothing, "3_1", kRefusal},
        {"cooked food with a plate to go to", cook, "3_1", "SFX/foodTapSound"},
        {"cooked food with no plate free", nothing, "3_2", kRefusal},
        {"an empty plate", nothing, "1_3", kRefusal},
        {"a dish that nobody has ordered, once", nothing, "1_1", kRefusal},
        {"a bottle with no dish to dress", nothing, "Dressing3", kRefusal},
    };
    seat("1D");
    for (const Press& press : presses) {
        press.before();
        const auto [moved, sounds] = answerTo(press.station);
        EXPECT_TRUE(moved) << press.what;
        EXPECT_TRUE(sounds.contains(loadSound(press.sound).path())) << press.what;
    }
}

} // namespace
} // namespace zestivo
