/*
 * Lays out a level's booster buttons and keeps their locks in step with the effects. On waking it
 * lowers the flags of the two side boosters and closes the gaps between the slots on show.
 * SelectBooster() raises a booster's flag and locks its button, and onFrame() unlocks the button
 * once that flag is down again. The freeze button follows the flag of the stopped timer instead,
 * and the whole panel hides when the game is over.
 */
#include "level/hud/booster_panel.h"

#include "data/shared_preferences.h"
#include "engine/widgets/button.h"
#include "level/targets/target_handler.h"
#include "progression/boosters/booster_table.h"

namespace zestivo {
namespace {

struct InLevelBooster {
    std::string_view name;
    // A pointer to a member, since the table is built before any panel exists; this->*button turns
    // it into the button of one panel.
    Handle<Button> BoosterControllForGamePlay::*button;
    const Booster& row;
};

constexpr std::array<InLevelBooster, 2> kButtons{{
    {.name = "sB1", .button = &BoosterControllForGamePlay::sbooster1, .row = kCandies},
    {.name = "sB2", .button = &BoosterControllForGamePlay::sbooster2, .row = kCupcakes},
}};

} // namespace

void BoosterControllForGamePlay::onWake() {
    float x = 0;
    const auto offer = [&](const Button& button, bool isOfUse) {
        Object& slot = *button.object().parent();
        slot.setActive(isOfUse);
        slot.localPosition.x = x;
        // A hidden slot takes up no room. If the first is hidden and the other two show, these
        // stand at 0 and at one spacing.
        x += isOfUse ? spacing : 0;
    };
    for (const InLevelBooster& booster : kButtons) {
        // A level that was quit in the middle of an effect left its flag up.
        booster.row.isSelected.set(false);
        offer(*(this->*booster.button), booster.row.isUnlocked());
    }
    // Stopping the clock is of use only in a level with a time target.
    offer(*freezeTime, TargetHandler::time != kNoTarget);
}

void BoosterControllForGamePlay::onFrame() {
    if (SharedPreferences::isgameOver.get()) {
        object().setActive(false);
        return;
    }
    for (const InLevelBooster& booster : kButtons) {
        // Only locked buttons are looked at, and each is freed in the first frame in which its
        // flag is down.
        if (Button& button = *(this->*booster.button); !button.isInteractable()) {
            button.setInteractable(!booster.row.isSelected.get());
        }
    }
    freezeTime->setInteractable(!SharedPreferences::isTimerStopped.get());
}

void BoosterControllForGamePlay::SelectBooster(std::string_view b_Name) {
    for (const InLevelBooster& booster : kButtons) {
        // setOnce() must stay last: it raises the flag, which a wrong name or a count of zero must
        // not do. Its result also keeps a booster that is already at work from being reported
        // twice.
        if (booster.name == b_Name && booster.row.count.get() > 0 && booster.row.isSelected.setOnce()) {
            (this->*booster.button)->setInteractable(false);
            // Levels are counted from 0 in the preferences and from 1 in the report.
            FaceBookAnalytics::FBAnalyticsBooster(booster.row.reportedAs, analytics::BoosterAction::Used,
                                                  SharedPreferences::SelectedLevel.get() + 1);
        }
    }
}

} // namespace zestivo
