/*
 * Prepares a level before play. Saved keys and static counters from the previous level are
 * cleared, the purchased upgrades are read into the item caps, and the kitchen objects that go
 * with them are switched on. Further stations appear according to the level reached. The caps have
 * to be built before the cookware is shown, since slot counts are taken from them.
 */
#include "level/controller/level_set_up.h"

#include "common/scene_request.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/display/renderers.h"
#include "level/customers/customer_controller.h"
#include "level/main_game_controller.h"
#include "level/popups/out_of_customers.h"
#include "level/set_active.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;
using Game = MainGameController;
using Objects = std::vector<Handle<Object>>;

constexpr int kBreakfastStovesInRow = 2;

// Stops at the shorter of count and list: a count of 4 over 3 objects touches 3. Objects past the
// count keep their state.
void setFirstActive(const Objects& objects, int count, bool active) {
    for (int index = 0; index < count && index < std::ssize(objects); ++index) {
        setActiveIfAny(objects[index], active);
    }
}

void resetKeys() {
    for (const IntKey& counter :
         {prefs::TrashedDishes, prefs::BurnedDishes, prefs::SoldDishes, prefs::LikesFromCustomers}) {
        counter.set(0);
    }
    // Saved flags outlive a level. Left set, PopupAlreadyCalled would keep LevelFinish from its
    // rating prompt and ads in the next one.
    for (const FlagKey& flag :
         {prefs::isgameOver, prefs::isGameCompleted, prefs::PopupAlreadyCalled, prefs::FirstDishBurned,
          prefs::isPatienceFreezed, prefs::isPatienceFilled, prefs::isTimerStopped, prefs::isCandiesSelected,
          prefs::isCupCakeSelected, prefs::OutOfCustomersPurchased, prefs::DontCallItTwiceForCoins,
          prefs::DontCallItTwiceForLikes, prefs::DontCallItTwiceForDishes}) {
        flag.set(false);
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        prefs::isCoinsCollected[seat].set(true);
        prefs::isCustomerLeaving[seat].set(false);
    }
    prefs::GameContinueCounter.set(1);
}

void buildCaps(int restaurant) {
    for (int station = 0; station < std::ssize(*Game::mainIngredientsInfo); ++station) {
        // Replaces the whole entry, so its other fields go back to their initial values too.
        Game::mainIngredientsInfo[station] = {.MaxCount =
                                                  prefs::mainIngredientsMaxCounts(restaurant, station).get()};
    }
    if (restaurant == kBreakfastRestaurant) {
        // All its pans fry eggs, and they are bought under a key of their own.
        Game::capOf(kCookedMainItemId).MaxCount = prefs::UnlockedStoves.get();
    }
    Game::sideOrderCap() = {.MaxCount = prefs::NewSideOrderMaxCounts(restaurant, 0).get()};
}

void showCookware(const Game& game) {
    int mainSlots = Game::capOf(kCookedMainItemId).MaxCount;
    int entreeSlots = Game::capOf(kCookedEntreeItemId).MaxCount;
    if (game.selectedRes == kBreakfastRestaurant) {
        // The stoves are split into two rows here, so the cap, which counts them all, cannot serve
        // as the slot count. With 4 unlocked both rows show 2; with 2 or 3 only the main row does.
        mainSlots = kBreakfastStovesInRow;
        entreeSlots = prefs::UnlockedStoves.get() == 2 * kBreakfastStovesInRow ? kBreakfastStovesInRow : 0;
    }
    setFirstActive(game.kitchenMainDishCookingWare, mainSlots, true);
    setFirstActive(game.kitchenMainDishCookingWareWindow, mainSlots, false);
    setFirstActive(game.kitchenEntreeDishCookingWare, entreeSlots, true);
    setFirstActive(game.kitchenEntreeDishCookingWareWindow, entreeSlots, false);
}

void showDrinkParts(const Game& game) {
    // The first part is granted without a purchase, so a kitchen with no drink upgrades still
    // shows it.
    prefs::drinksMaxCounts(game.selectedRes, 0).set(1);
    for (int part = 0; part < prefs::drinksMaxCounts.columns; ++part) {
        if (prefs::drinksMaxCounts(game.selectedRes, part).get() != 1) {
            continue;
        }
        if (part < std::ssize(game.drinksInfo)) {
            setActiveIfAny(game.drinksInfo[part], true);
        }
        if (game.drinksDispenser && part < std::ssize(game.drinksDispenserUpgrades)) {
            // The parts come in rising order and each one owned overwrites the picture, so the
            // highest remains: with parts 0 and 2, picture 2.
            game.drinksDispenser->get<PictureRenderer>()->sprite = game.drinksDispenserUpgrades[part];
        }
    }
}

} // namespace

// These statics outlive the level. A gameIsFinished left set would make LevelOffers turn down a
// continue offer, and leftover coins would be counted and banked again.
void resetLevelState() {
    resetKeys();
    Game::gameIsFinished = false;
    Game::canShowOutOfCustomerPop = true;
    Game::totalMoneyMade = 0;
    Game::moneyMade = 0;
    Game::tipEarned = 0;
    Game::isMedalCollected = false;
    Game::deliveryQueueItems = 0;
    Game::deliveryQueueItemsContent->clear();
    Game::deliveryQueueIsFull = false;
    CustomerController::canShowLeavingMsg = false;
    OutOfCustomers::canUseExtraCustomersOrder = false;
    SceneRequest::FromGameOverPanel = false;
    SceneRequest::OpenKitchenUpgrade = false;
}

void CheckKitchenUpgrades(const Game& game) {
    buildCaps(game.selectedRes);
    showDrinkParts(game);
    showCookware(game);
}

// Only switches stations on, never off. Levels count from 0 within the restaurant, and a station
// due at level 5 shows on 5 and later ones.
void EnableDressingsWhenNeeded(const Game& game) {
    if (game.selectedRes == kBreakfastRestaurant) {
        return;
    }
    const auto showFrom = [&game](int unlockLevel, Handle<Object> station) {
        if (game.CurrentLevelOrg >= unlockLevel) {
            setActiveIfAny(station, true);
        }
    };
    showFrom(GameData::unlockMainDishDressing1AtLevel, game.Dressings01);
    showFrom(GameData::unlockMainDishDressing2AtLevel, game.Dressings02);
    showFrom(GameData::unlockAppetizerDressingAtLevel, game.Dressings03);
    showFrom(GameData::unlockSideOrderAtLevel, game.SideOrderDish);
    showFrom(GameData::unlockAppetizerAtLevel, game.AppetizerPart01);
    showFrom(GameData::unlockAppetizerAtLevel, game.AppetizerPart02);

    // A missing object is logged only once its level is reached; the dressings get no such check.
    if (game.CurrentLevelOrg >= GameData::unlockSideOrderAtLevel && !game.SideOrderDish) {
        logError("Add Sidedish refferance here");
    }
    if (game.CurrentLevelOrg >= GameData::unlockAppetizerAtLevel &&
        !(game.AppetizerPart01 && game.AppetizerPart02)) {
        logError("Add Referances for the appitizer");
    }
}

void DisableAllFoodItems(const Game& game, bool disabled) {
    if (game.selectedRes != kBreakfastRestaurant) {
        for (const Handle<Object>& item : game.AllFoodItems) {
            setActiveIfAny(item, !disabled);
        }
    }
}

} // namespace zestivo
