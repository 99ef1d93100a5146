/*
 * Runs the offers that stop the game for gems. Opening one sets the time scale to 0, and buying,
 * refusing or withdrawing it sets the scale back to 1. Which offer is open is not stored but read
 * from the panels themselves. The continue offers share a table that ties a ban to its target,
 * panel and mishap, and a price that alternates through GameContinueCounter. A refusal marks the
 * game as finished.
 */
#include "level/controller/level_offers.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/clock.h"
#include "engine/scene/search.h"
#include "engine/widgets/widget.h"
#include "level/controller/panels.h"
#include "level/customers/customer_controller.h"
#include "level/set_active.h"
#include "level/targets/target_handler.h"
#include "progression/wallet/wallet.h"
#include "services/analytics/facebook_analytics.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;
using analytics::Mishap;
using analytics::Offer;
using Ban = LevelOffers::Ban;

struct ContinueOffer {
    Ban ban;
    int LevelTargets::*target;
    std::string_view panel;
    Mishap mishap;
};

constexpr ContinueOffer kContinueOffers[] = {
    {.ban = Ban::NLC,
     .target = &LevelTargets::nlc,
     .panel = panels::kLostCustomerOffer,
     .mishap = Mishap::LostCustomer},
    {.ban = Ban::TRASH,
     .target = &LevelTargets::trash,
     .panel = panels::kTrashOffer,
     .mishap = Mishap::Trash},
    {.ban = Ban::BURN, .target = &LevelTargets::burn, .panel = panels::kBurnOffer, .mishap = Mishap::Burn},
};

constexpr std::string_view kPriceLabel = "Bg/Continue/GemIcon/GemText";
constexpr float kBoughtSeconds = 30;

/// The two prices take turns.
bool isFirstPriceDue() {
    // resetLevelState() puts the counter back to 1, so a level's first continue costs
    // gemsToContinueFirstTime.
    return prefs::GameContinueCounter.get() == 1;
}

int continuePrice() {
    return isFirstPriceDue() ? GameData::gemsToContinueFirstTime : GameData::gemsToContinueSecondTime;
}

void forgive(Ban ban) {
    if (ban == Ban::NLC) {
        CustomerController::canShowLeavingMsg = false;
    } else if (ban == Ban::TRASH) {
        prefs::TrashedDishes.set(0);
    } else {
        prefs::BurnedDishes.set(0);
        setActiveIfAny(findObject("burnBlack"), false);
    }
}

} // namespace

void LevelOffers::watchTheBin() {
    // offerContinue() must stand last, as it opens the panel and stops time. The count is cleared
    // only when the offer really opened: after a refusal to open, the next frame tries again,
    // while a count left over after a success would open the offer once more.
    if (TargetHandler::trash != kNoTarget && prefs::TrashedDishes.get() > 0 && offerContinue(Ban::TRASH)) {
        prefs::TrashedDishes.set(0);
    }
}

bool LevelOffers::offerContinue(Ban ban) {
    // The ban must have a row in the table, since the result of the search is used without a test:
    // NLC, TRASH and BURN do, COINS, DISHES and LIKES do not.
    const ContinueOffer& offer = *std::ranges::find(kContinueOffers, ban, &ContinueOffer::ban);
    const Handle<Object> panel = game_.panel(offer.panel);
    if (!panel || TargetHandler::get().*offer.target == kNoTarget || game_.dontShowMessageAgain ||
        MainGameController::gameIsFinished) {
        return false;
    }
    if (const Handle<Object> price = panel->find(kPriceLabel)) {
        price->get<Text>()->text = std::to_string(continuePrice());
    }
    panel->setActive(true);
    setTimeScale(0);
    return true;
}

// An offer must be open before anything is charged, so a stray click costs nothing. If the gems
// run short, the offer stays open and time stays stopped. The counter moves only after a payment,
// 1 to 2 and back to 1, giving the first, second and first price.
void LevelOffers::ContinueWithGems() {
    if (isContinueOfferOpen() && pay(continuePrice(), analytics::GemsFor::Continue)) {
        closeContinueOffers(Offer::Bought);
        prefs::GameContinueCounter.set(isFirstPriceDue() ? 2 : 1);
    }
}

void LevelOffers::HideGameFinishMsg() {
    closeContinueOffers(Offer::Refused);
    game_.dontShowMessageAgain = true;
    MainGameController::gameIsFinished = true;
}

void LevelOffers::offerMoreTime() {
    // Without the panel time must keep running, as no button could start it again.
    if (game_.panel(panels::kAddTimeOffer)) {
        game_.showPanel(panels::kAddTimeOffer);
        setTimeScale(0);
    }
}

void LevelOffers::buyMoreTime() {
    if (isOpen(panels::kAddTimeOffer) && pay(GameData::AddtimePrice, analytics::GemsFor::Time)) {
        MainGameController::gameTimer += kBoughtSeconds;
        closeTimeOffer(Offer::Bought);
    }
}

void LevelOffers::refuseMoreTime() {
    closeTimeOffer(Offer::Refused);
    MainGameController::gameIsFinished = true;
}

void LevelOffers::withdrawAll() {
    // Must be asked before the panels are hidden. With no offer open the time scale is left as it
    // is, so a pause set elsewhere survives.
    if (isContinueOfferOpen() || isOpen(panels::kAddTimeOffer) || isOpen(panels::kMoreCustomersOffer)) {
        setTimeScale(1);
    }
    for (const ContinueOffer& offer : kContinueOffers) {
        if (isOpen(offer.panel)) {
            game_.showPanel(offer.panel, false);
            forgive(offer.ban);
        }
    }
    game_.showPanel(panels::kAddTimeOffer, false);
    game_.showPanel(panels::kMoreCustomersOffer, false);
}

bool LevelOffers::isOpen(std::string_view panel) const {
    const Handle<Object> object = game_.panel(panel);
    return object && object->isSelfActive();
}

bool LevelOffers::isContinueOfferOpen() const {
    return std::ranges::any_of(kContinueOffers, [this](const auto& offer) { return isOpen(offer.panel); });
}

bool LevelOffers::pay(int gems, analytics::GemsFor purpose) const {
    // The use of gems is reported only once the wallet has paid.
    if (!wallet::spend(wallet::Currency::Gems, gems)) {
        game_.showPanel(panels::kBuyGems);
        return false;
    }
    FaceBookAnalytics::FBAnalyticsGemsUsage(purpose, gems, game_.selectedRes, game_.CurrentLevelOrg + 1,
                                            prefs::HighestLevelUnlocked.get());
    return true;
}

void LevelOffers::closeContinueOffers(Offer answer) {
    setTimeScale(1);
    for (const ContinueOffer& offer : kContinueOffers) {
        if (!isOpen(offer.panel)) {
            continue;
        }
        game_.showPanel(offer.panel, false);
        forgive(offer.ban);
        FaceBookAnalytics::FBAnalyticsSaveMe(answer, offer.mishap);
        // Only a refusal makes the ban the reason of the loss; a bought continue leaves the reason
        // untouched.
        if (answer == Offer::Refused) {
            MainGameController::gameoverReason = offer.ban;
        }
    }
}

void LevelOffers::closeTimeOffer(Offer answer) {
    FaceBookAnalytics::FBAnalyticsAddTime(answer, game_.currentLevel + 1);
    game_.showPanel(panels::kAddTimeOffer, false);
    setTimeScale(1);
}

} // namespace zestivo
