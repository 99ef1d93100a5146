/*
 * Drives the tutorials of the world screen, from the welcome to keys, level targets and kitchen
 * upgrades. On arrival, stored flags decide which step is due; later steps follow from button
 * presses or from the level popup. `ShowThisTutorial` replaces the current step and draws the new
 * one after its own delay, storing it as seen at that moment. The button handlers switch on
 * `tutorialID`, which stays set after `DisableAll`, and either show the next step or carry out the
 * action that the step points at.
 */
#include "frontend/tutorials/tutorial_level_screen.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/popups/popup.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "frontend/levels/select_level_popup.h"
#include "frontend/tutorials/world_overlay.h"
#include "frontend/world/start_manager.h"
#include "progression/keys/level_progress.h"
#include "progression/upgrades/kitchen_upgrade.h"
#include "progression/wallet/wallet.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;
using enum WorldStep::Id;

constexpr float kStartDelay = 0.2f;
constexpr int kGiftedBoosters = 2;

bool hasSeen(int step) {
    return keys::TutLevelScreen[step].get();
}

/// A key lesson may have waited behind another, or been cut short by a quit, until it has nothing to say.
void dropOutdatedKeyLessons() {
    // The key that was missing has been collected since, so there is no level left to send the
    // player to.
    if (keys::CanShowFirstMedalMissingTutorial.get() &&
        keys::isMedalCollected[keys::MissingMedalLevel.get()].get()) {
        keys::CanShowFirstMedalMissingTutorial.set(false);
    }
    // Dropped once the lesson has been drawn, or when no level lacks its key any more.
    if (keys::canShowMedalTutorial.get() &&
        (hasSeen(NotEnoughKeys) || levelsMissingTheirKey(Choice::lUR).empty())) {
        keys::canShowMedalTutorial.set(false);
    }
}

std::optional<int> stepDueOnArrival() {
    // Order is priority, and one arrival starts one step at most. The flags of the others stay
    // set, so they wait for a later arrival.
    if (keys::canShowWelcomeMessage.get()) {
        return Welcome;
    }
    if (keys::CanShowFirstMedalMissingTutorial.get()) {
        return MissingKey;
    }
    if (keys::canShowMedalTutorial.get()) {
        return NotEnoughKeys;
    }
    return std::nullopt;
}

bool canBuy(int itemId) {
    const ItemState state = itemStateOf(kBreakfastRestaurant, itemId).value();
    // An item without a price counts as one that cannot be bought. A balance equal to the price is
    // enough.
    return state.isUnlocked && state.price && *state.price <= wallet::balance(wallet::Currency::Coins);
}

} // namespace

void TutorialLevelScreen::onWake() {
    WorldTutorialGate::onWake();
    start(ShowTutorial());
}

Routine TutorialLevelScreen::ShowTutorial() {
    co_await waitSeconds(kStartDelay);
    // Has to run before the choice below, which trusts the flags as they stand.
    dropOutdatedKeyLessons();
    const std::optional<int> step = stepDueOnArrival();
    if (!step) {
        co_return;
    }
    // Such as the one that asks for the player's consent.
    co_await waitUntil([] { return !isAnyPopupOpen(); });
    if (step == Welcome) {
        showWorldControls(false);
    }
    ShowThisTutorial(*step);
}

void TutorialLevelScreen::ShowThisTutorial(int step) {
    // Stops a drawing that is still waiting, so two quick calls leave the later step alone on the
    // screen.
    DisableAll();
    tutorialID = step;
    isTutorialActive = true;
    overlay->holdPresses();
    drawing_ = start(EnableAllIn(worldStep(step).waitTime));
}

Routine TutorialLevelScreen::EnableAllIn(float wTime) {
    // During this wait the step counts as active, though it is neither drawn nor stored.
    co_await waitRealSeconds(wTime);
    storeAsSeen();
    draw();
}

/// Only now, because a step that another replaced before it was drawn has still to be told.
void TutorialLevelScreen::storeAsSeen() {
    const WorldStep& step = worldStep(tutorialID);
    // `setOnce` keeps the gift from being given twice. It tops up to two and does not add two: a
    // player with one booster ends with 2, a player with five keeps 5.
    if (keys::TutLevelScreen[tutorialID].setOnce() && step.gift) {
        step.gift->set(std::max(step.gift->get(), kGiftedBoosters));
    }
    if (tutorialID == KeyStar) {
        // From now on `ShowTargetsTutorial` passes over this step and goes on to the target cards.
        keys::NoCallDubara.set(true);
    }
}

void TutorialLevelScreen::draw() {
    const WorldStep& step = worldStep(tutorialID);
    const int keyStars = GameData::RequiredStarsForMedal->at(keys::SelectedLevelOrg.get());
    // The number of stars is passed for every step; a text without a placeholder ignores it. A
    // step without an anchor is shown with a null one.
    overlay->show(step, fmt::format(fmt::runtime(step.text), keyStars),
                  step.anchor ? anchors.*step.anchor : nullptr);
}

void TutorialLevelScreen::DisableAll() {
    // Without this, a step that is still waiting would appear after it had been closed.
    // `tutorialID` is left alone, because the handlers read it afterwards.
    drawing_.stop();
    overlay->hide();
    isTutorialActive = false;
}

void TutorialLevelScreen::ShowTargetsTutorial() {
    logError("Target type is: {}", GameData::TargetType->at(keys::SelectedLevelOrg.get()));
    if (!LevelSelectionPopup->object().isActive()) {
        return;
    }
    // The star step takes precedence when the player was sent here for a missing key, until it has
    // been drawn once.
    if (keys::FromMissingMedalLevelTutorial.get() && !keys::NoCallDubara.get()) {
        ShowThisTutorial(KeyStar);
        return;
    }
    // By the cards on the popup, because a level that has been won may ask for other things than at first.
    for (int step = CoinsTarget; step <= DishesTarget; ++step) {
        // Relies on the target steps having consecutive ids and an anchor each. The first visible
        // card that is not yet explained wins, and the rest wait for another call.
        if ((anchors.*worldStep(step).anchor)->isActive() && !hasSeen(step)) {
            ShowThisTutorial(step);
            return;
        }
    }
}

void TutorialLevelScreen::ShowKitchenMessage() {
    // Drawn directly, past `ShowThisTutorial`: no delay, nothing stored as seen and
    // `isTutorialActive` unchanged, so it can be shown again and again.
    tutorialID = KitchenAdvice;
    draw();
}

void TutorialLevelScreen::onChalkButton() {
    // Comes first, because the cases below may show a new step, which closing afterwards would
    // take away.
    DisableAll();
    logError("{} this is tut id", tutorialID);
    StartManager& world = **StartManager::instance;
    switch (tutorialID) {
        case CoinsTarget:
            // The coins card leads on to the general remark about targets, and from there to the
            // play button, a single time.
            if (keys::TargetTutForFirstTime.setOnce()) {
                ShowThisTutorial(TargetsDiffer);
                logError("dont wana see this again");
            }
            break;
        case TargetsDiffer:
            ShowThisTutorial(Play);
            break;
        case Play:
            world.ConfirmStartButtonPressed();
            break;
        case NotEnoughKeys:
            keys::canShowMedalTutorial.set(false);
            world.OpenSelectedRestaurant(Choice::lURIndex);
            keys::FindKeyPressed.set(true);
            break;
        case MissingKey:
            logError("this one is 18th tutorial");
            openLevelOfMissingKey();
            break;
        case Achievement:
            world.ShowAchievementsWindow();
            world.settingsBtn->get<Animator>()->play(StartManager::kMenuFolds);
            break;
        case OpenKitchen:
            // The kitchen has to be opened before an item in it can be pointed at.
            LevelSelectionPopup->onUpgradeBtn();
            teachNextUpgrade();
            break;
        case SelectStoves:
            // The stoves take the long way, through level and description, before the purchase.
            // The trays go straight from selection to purchase.
            KitchenUpgrade::Instance->OnClick(kStovesItem);
            ShowThisTutorial(ItemLevel);
            break;
        case ItemLevel:
            ShowThisTutorial(ItemDescription);
            break;
        case ItemDescription:
            ShowThisTutorial(UpgradeStoves);
            break;
        case SelectTrays:
            KitchenUpgrade::Instance->OnClick(kTraysItem);
            ShowThisTutorial(UpgradeTrays);
            break;
        case UpgradeStoves:
        case UpgradeTrays:
            KitchenUpgrade::Instance->OnUpgradeBtn();
            // Asked again after the purchase, so the next lesson depends on the coins that are
            // left.
            teachNextUpgrade();
            break;
        default:
            break;
    }
}

void TutorialLevelScreen::onTutorialImageButton() {
    switch (tutorialID) {
        case Welcome:
            ShowThisTutorial(Journey);
            break;
        case Journey:
            DisableAll();
            // Cleared at the end of the second step, so a player who leaves after the first is
            // welcomed again. The controls hidden on arrival come back here too.
            keys::canShowWelcomeMessage.set(false);
            showWorldControls(true);
            break;
        case MissingKey:
            DisableAll();
            openLevelOfMissingKey();
            break;
        case KitchenAdvice:
            DisableAll();
            break;
        default:
            break;
    }
}

void TutorialLevelScreen::onBlackImgButton() {
    // A press on the dark background closes the kitchen advice; other steps ignore it.
    if (tutorialID == KitchenAdvice) {
        DisableAll();
    }
}

void TutorialLevelScreen::onContinueButton() {
    // With an anchor, Continue stands for a press on the control that the step points at. Without
    // one, it stands for a press on the message itself.
    if (worldStep(tutorialID).anchor) {
        onChalkButton();
    } else {
        onTutorialImageButton();
    }
}

void TutorialLevelScreen::showWorldControls(bool shown) const {
    for (const Handle<Object>& control : ObjectsToDisable) {
        control->setActive(shown);
    }
}

void TutorialLevelScreen::openLevelOfMissingKey() {
    // Both flags change before the level opens, so the target tutorial can already tell that the
    // player came for a key.
    keys::CanShowFirstMedalMissingTutorial.set(false);
    keys::FromMissingMedalLevelTutorial.set(true);
    const int globalLevel = keys::MissingMedalLevel.get();
    const RestaurantInfo& restaurant = restaurantAt(globalLevel);
    StartManager::chooseRestaurant(unlockIndexOf(restaurant.number));
    // `SelectedLevel` takes the place within the restaurant: if its first level were 20, global
    // level 23 would be passed as 3.
    StartManager::instance->SelectedLevel(globalLevel - restaurant.firstLevel);
    logError("missing Medal Level: {}", globalLevel);
}

/// Leaves out what was bought before a quit, and what the player cannot pay for.
void TutorialLevelScreen::teachNextUpgrade() {
    // Stoves come before trays. When neither can be bought, the lesson is stored as completed and
    // the breakfast kitchen's button becomes pressable.
    if (canBuy(kStovesItem)) {
        ShowThisTutorial(SelectStoves);
    } else if (canBuy(kTraysItem)) {
        ShowThisTutorial(SelectTrays);
    } else {
        keys::isUpgradeTutCompleted.set(true);
        KitchenUpgrade::Instance->Kitchens[kBreakfastRestaurant]->setPressable(true);
    }
}

} // namespace zestivo
