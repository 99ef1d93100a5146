/*
 * Turns a level number into a scroll position. Each map has a table of stops, and the first stop
 * that reaches the level supplies the fraction for the scroll view. The first frame does this for
 * the highest unlocked level, ScreenShiftToMissingLevel for the level it finds, and later frames
 * may add a slow drift on top.
 */
#include "frontend/levels/level_selection_screen_position.h"

#include <span>

#include "data/shared_preferences.h"
#include "engine/core/clock.h"
#include "engine/widgets/scroll_view.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

/// Where a map stands for the levels after the stop before, up to this one.
struct Stop {
    int lastLevel;
    float fraction;
};

constexpr Stop kFirstMap[]{
    {5, 0},       {9, 0.042f}, {13, 0.0814f}, {17, 0.147f},  {20, 0.17f},  {23, 0.218f},
    {25, 0.255f}, {29, 0.29f}, {33, 0.33f},   {39, 0.37f},   {44, 0.417f}, {50, 0.463f},
    {58, 0.5f},   {62, 0.59f}, {69, 0.6f},    {75, 0.64f},   {84, 0.687f}, {89, 0.737f},
    {93, 0.788f}, {97, 0.83f}, {101, 0.878f}, {104, 0.925f}, {107, 0.98f}, {110, 1},
};
constexpr Stop kSecondMap[]{
    {114, 0},     {119, 0.09f}, {124, 0.26f}, {129, 0.41f},
    {134, 0.53f}, {139, 0.64f}, {144, 0.75f}, {149, 0.86f},
};
constexpr int kSecondMapFirstLevel = 110;

constexpr float kSlidePerSecond = 0.01f;

} // namespace

void LevelSelectionScreenPosition::onFirstFrame() {
    scrollTo(keys::HighestLevelUnlocked.get());
}

void LevelSelectionScreenPosition::onFrame() {
    if (startSliding) {
        ScrollView& map = *object().getInChildren<ScrollView>();
        map.setFraction(map.fraction() + frameSeconds() * kSlidePerSecond);
    }
}

void LevelSelectionScreenPosition::ScreenShiftToMissingLevel() {
    // Runs up to and including the highest unlocked level. With no key missing, the map and the
    // stored index stay as they were.
    for (int level = 0; level <= keys::HighestLevelUnlocked.get(); ++level) {
        if (!keys::isMedalCollected[level].get()) {
            scrollTo(level);
            keys::MissingLevelIndex.set(level);
            return;
        }
    }
}

void LevelSelectionScreenPosition::scrollTo(int globalLevel) {
    if (!world1 && globalLevel < kSecondMapFirstLevel) {
        return;
    }
    // Needs stops in ascending order: level 7 on the first map passes 5 and takes the stop at 9,
    // fraction 0.042. Beyond the last stop nothing moves.
    for (const Stop& stop : world1 ? std::span<const Stop>(kFirstMap) : kSecondMap) {
        if (globalLevel <= stop.lastLevel) {
            object().getInChildren<ScrollView>()->setFraction(stop.fraction);
            return;
        }
    }
}

} // namespace zestivo
