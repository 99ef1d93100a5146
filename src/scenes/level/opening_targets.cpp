/*
 * Drops a panel with the level's number and targets into view as the level opens, holds it there
 * and lifts it away again. A single track moves the panel and an event at its end deactivates it,
 * so no other code has to close it.
 */
#include "data/shared_preferences.h"
#include "engine/motion/animator.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/shell_parts.h"
#include "scenes/level/target_row.h"

namespace zestivo {
namespace {

constexpr Vec2 kPanelSize{480, 222};
/// Over the empty seats, clear of the stations, which can be tapped meanwhile.
constexpr float kShownY = 92;
// With half the panel's height, 111, its lower edge waits at 359 above the centre.
constexpr float kHiddenY = 470;

constexpr float kInBy = 0.45f;
/// The first customer is walking in by then.
constexpr float kOutFrom = 2.1f;
constexpr float kOutBy = 2.45f;

} // namespace

void addOpeningTargets(Object& canvas) {
    Object& panel = addSliced(canvas, "OpeningTargets", look::kPanel, {0, kHiddenY}, kPanelSize).object();
    Object& ribbon = addImage(panel, "Ribbon", "ui/ribbon", {0, kPanelSize.y / 2 - 2}, 0.85f).object();
    // The stored level counts from 0, so level 0 reads "Level 1".
    const std::string title = "Level " + std::to_string(SharedPreferences::SelectedLevel.get() + 1);
    addText(ribbon, "Title", title, {0, 9}, {230, 44}, look::title(30));
    addPlayedTargetRow(panel, {0, -9});

    const Track drop{
        "",
        Property::Y,
        {{0, kHiddenY}, {kInBy, kShownY, Ease::Back}, {kOutFrom, kShownY}, {kOutBy, kHiddenY, Ease::In}}};
    // Real time keeps the panel moving even while the game's clock stands still. It rests from
    // 0.45 to 2.1 seconds, and the event fires at the state's last moment, once the panel is up
    // again.
    panel.add<Animator>().addState("Show", {.seconds = kOutBy,
                                            .clock = Clock::Real,
                                            .tracks = {drop},
                                            .events = {{kOutBy, callTo(panel, &Object::setActive, false)}}});
}

} // namespace zestivo
