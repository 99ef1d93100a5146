#include "level/hud/booster_panel.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/widgets/button.h"
#include "level/targets/target_handler.h"
#include "services/analytics/facebook_analytics.h"

namespace zestivo {
namespace {

struct InLevelBooster {
    std::string_view name;
    Handle<Button> BoosterControllForGamePlay::*button;
    int unlockLevel;
    IntKey owned;
    FlagKey inUse;
    analytics::Booster reportedAs;
};

constexpr std::array<InLevelBooster, 2> kBoosters{{
    {.name = "sB1",
     .button = &BoosterControllForGamePlay::sbooster1,
     .unlockLevel = GameData::SecondBoosterUnlockLevel,
     .owned = SharedPreferences::b_Candies,
     .inUse = SharedPreferences::isCandiesSelected,
     .reportedAs = analytics::Booster::Candy},
    {.name = "sB2",
     .button = &BoosterControllForGamePlay::sbooster2,
     .unlockLevel = GameData::ForthBoosterUnlockLevel,
     .owned = SharedPreferences::b_CupCakes,
     .inUse = SharedPreferences::isCupCakeSelected,
     .reportedAs = analytics::Booster::CupCake},
}};

} // namespace

void BoosterControllForGamePlay::onWake() {
    float x = 0;
    const auto offer = [&](const Button& button, bool isOfUse) {
        button.object().setActive(isOfUse);
        button.object().localPosition.x = x;
        x += isOfUse ? spacing : 0;
    };
    for (const InLevelBooster& booster : kBoosters) {
        // A level that was quit in the middle of an effect left its flag up.
        booster.inUse.set(false);
        offer(*(this->*booster.button), SharedPreferences::HighestLevelUnlocked.get() >= booster.unlockLevel);
    }
    offer(*freezeTime, TargetHandler::time != kNoTarget);
}

void BoosterControllForGamePlay::onFrame() {
    if (SharedPreferences::isgameOver.get()) {
        object().setActive(false);
        return;
    }
    for (const InLevelBooster& booster : kBoosters) {
        if (Button& button = *(this->*booster.button); !button.isInteractable()) {
            button.setInteractable(!booster.inUse.get());
        }
    }
    freezeTime->setInteractable(!SharedPreferences::isTimerStopped.get());
}

void BoosterControllForGamePlay::SelectBooster(std::string_view b_Name) {
    for (const InLevelBooster& booster : kBoosters) {
        if (booster.name == b_Name && booster.owned.get() > 0 && booster.inUse.setOnce()) {
            (this->*booster.button)->setInteractable(false);
            FaceBookAnalytics::FBAnalyticsBooster(booster.reportedAs, analytics::BoosterAction::Used,
                                                  SharedPreferences::SelectedLevel.get() + 1);
        }
    }
}

} // namespace zestivo
