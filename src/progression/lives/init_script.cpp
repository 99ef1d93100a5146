/*
 * Keeps the number of lives and the time of leaving in the saved state. The count is written
 * through storeLives, which caps it and saves at once, and AddLife then has the hearts redrawn if
 * a holder is present. The time of leaving is noted both on pause and on disable.
 */
#include "progression/lives/init_script.h"

#include <algorithm>

#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/system/calendar.h"
#include "engine/system/preferences.h"
#include "progression/lives/life_displays.h"
#include "progression/time/date_text.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

void storeLives(int count) {
    // With a maximum of 5, adding 3 lives to 4 stores 5, not 7.
    keys::Lifes.set(std::min(count, keys::NoOfMaximumLife.get()));
    preferences::save();
}

} // namespace

int InitScript::lifes() {
    return keys::Lifes.get();
}

int InitScript::GetLife() {
    if (lifes() > keys::NoOfMaximumLife.get()) {
        storeLives(lifes());
    }
    return lifes();
}

void InitScript::AddLife(int count) {
    storeLives(lifes() + count);
    // Without a holder in the scene only the redraw is skipped; the new count is already saved.
    if (const Handle<LifeController> hearts = Instance ? Instance->object().get<LifeController>() : nullptr) {
        hearts->showHearts();
    }
}

void InitScript::storeDateOfExit() {
    keys::DateOfExit.set(toDateText(localNow()));
    preferences::save();
}

void InitScript::onWake() {
    Instance = *this;
    // The flag limits the fill to the first run, so later launches keep the stored count.
    if (keys::Lauched.get() == 0) {
        keys::Lauched.set(1);
        storeLives(keys::NoOfMaximumLife.get());
    }
}

void InitScript::onEnable() {
    logInfo("Date of exit: {}", keys::DateOfExit.get());
}

void InitScript::onDisable() {
    logError("Script for life is disabled here");
    storeDateOfExit();
}

void InitScript::onAppPause(bool paused) {
    if (paused) {
        logError("Setting the life time etc");
        storeDateOfExit();
    }
}

} // namespace zestivo
