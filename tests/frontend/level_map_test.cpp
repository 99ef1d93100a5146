/*
 * Builds a bare scroll view with the level map's positioning component and checks that its scroll
 * fraction follows stored progress, first to the highest unlocked level and then, on request, to
 * the first level without a medal.
 */
#include "data/shared_preferences.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "frontend/levels/level_selection_screen_position.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

using LevelMap = EngineTest;

TEST_F(LevelMap, ScrollsToTheFurthestLevelAndBackToTheFirstMissingKey) {
    keys::HighestLevelUnlocked.set(37);
    // Indexes 0 to 20 get medals, which leaves 21 as the first gap.
    for (int level = 0; level <= 20; ++level) {
        keys::isMedalCollected[level].set(true);
    }
    const Handle<Object> map = build("Map", [](Object& object) {
        object.add<Widget>(Vec2(100));
        object.add<ScrollView>().contentLength = 1100;
        object.add<LevelSelectionScreenPosition>();
    });
    step();
    EXPECT_FLOAT_EQ(map->get<ScrollView>()->fraction(), 0.37f);

    map->get<LevelSelectionScreenPosition>()->ScreenShiftToMissingLevel();
    EXPECT_FLOAT_EQ(map->get<ScrollView>()->fraction(), 0.218f);
    EXPECT_EQ(keys::MissingLevelIndex.get(), 21);
}

} // namespace
} // namespace zestivo
