/*
 * Showing the popup starts a one-second timer, after which the backdrop appears and the time scale
 * drops to 0. Both a purchase and a refusal end in carryOn, which reverses this, hides the offer
 * and calls the controller back.
 */
#include "level/popups/out_of_customers.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "level/main_game_controller.h"
#include "progression/wallet/wallet.h"
#include "services/analytics/facebook_analytics.h"

namespace zestivo {
namespace {

constexpr float kSecondsUntilStop = 1;

} // namespace

void OutOfCustomers::onEnable() {
    after(kSecondsUntilStop, callTo(*this, &OutOfCustomers::stopGame));
}

void OutOfCustomers::stopGame() {
    BlackBg->setActive(true);
    setTimeScale(0);
}

void OutOfCustomers::onOkBtn() {
    using namespace SharedPreferences;
    // A failed payment returns before carryOn, so the offer stays open and can be accepted once
    // gems have been bought.
    if (!wallet::spend(wallet::Currency::Gems, GameData::OutOfCustomersPrice)) {
        logInfo("U DONT HAVE GEMS");
        MainGameController::Instance->showPanel("BuyGemsPopup");
        return;
    }
    // Both flags are set before carryOn, so they already hold when the controller is called.
    canUseExtraCustomersOrder = true;
    OutOfCustomersPurchased.set(true);
    carryOn();
    FaceBookAnalytics::FBAnalyticsMoreCustomer(analytics::Offer::Bought);
    FaceBookAnalytics::FBAnalyticsGemsUsage(analytics::GemsFor::Customers, GameData::OutOfCustomersPrice,
                                            SelectedRestaurant.get(), SelectedLevelOrg.get() + 1,
                                            HighestLevelUnlocked.get());
}

void OutOfCustomers::onCloseBtn() {
    carryOn();
    FaceBookAnalytics::FBAnalyticsMoreCustomer(analytics::Offer::Refused);
}

void OutOfCustomers::carryOn() {
    BlackBg->setActive(false);
    object().setActive(false);
    setTimeScale(1);
    MainGameController::canShowOutOfCustomerPop = false;
    MainGameController::Instance->ShowOutOfCustomersPop();
}

} // namespace zestivo
