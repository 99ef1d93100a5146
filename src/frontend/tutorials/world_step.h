#pragma once

#include <string_view>

#include "common/world_tutorial_gate.h"
#include "data/shared_preferences.h"

namespace zestivo {

/// The things on the world screen and its popups that the steps talk about. Each has a widget.
struct WorldAnchors {
    Handle<Object> medalBarObj;
    Handle<Object> achivementBtnObj;

    // The level popup
    Handle<Object> rewardObj;
    Handle<Object> coinsTarget;
    Handle<Object> noLossTarget;
    Handle<Object> likesTarget;
    Handle<Object> noTrashTarget;
    Handle<Object> noBurnTarget;
    Handle<Object> timeTarget;
    Handle<Object> dishesTarget;
    Handle<Object> booster1Obj;
    Handle<Object> booster2Obj;
    Handle<Object> booster3Obj;
    Handle<Object> upgradeBtnObj;
    Handle<Object> playBtnObj;

    // The kitchen upgrades
    Handle<Object> firstItem;
    Handle<Object> secondItem;
    Handle<Object> selectedItemArea;
    Handle<Object> itemInfoArea;
    Handle<Object> finalsUpgradeBtn;
};

/// One message of the world screen's tutorial.
struct WorldStep {
    /// Saved games remember the steps by these numbers.
    enum Id {
        Welcome = 0,
        Journey = 1,
        OpenKitchen = WorldTutorialGate::kKitchenUpgradeStep,
        NotEnoughKeys = 5,
        KeyStar = 6,
        CoinsTarget = 7,
        NoLossTarget = 8,
        LikesTarget = 9,
        NoTrashTarget = 10,
        NoBurnTarget = 11,
        TimeTarget = 12,
        DishesTarget = 13,
        BurnProofPan = WorldTutorialGate::kBurnProofPanStep,
        Play = 16,
        Achievement = WorldTutorialGate::kAchievementStep,
        MissingKey = 18,
        TargetsDiffer = 19,
        FastCooking = WorldTutorialGate::kFastCookingStep,
        DoubleProfit = WorldTutorialGate::kDoubleProfitStep,
        KitchenAdvice = WorldTutorialGate::kKitchenAdviceStep,
        SelectStoves = 23,
        ItemLevel = 24,
        ItemDescription = 25,
        UpgradeStoves = 26,
        SelectTrays = 27,
        UpgradeTrays = 28,
    };
    enum class Mood { Happy, Cheering, Sad };

    int id;
    /// A "{}" stands for the stars that win the chosen level's key.
    std::string_view text;
    Handle<Object> WorldAnchors::*anchor = nullptr;
    /// The hand asks for a press on the anchor. Any other step only explains, and has a Continue button.
    bool asksForTap = false;
    Mood mood = Mood::Happy;
    /// Real seconds until it is drawn.
    float waitTime = 0.05f;
    /// The booster that the step hands over as it is drawn for the first time.
    const IntKey* gift = nullptr;
};

const WorldStep& worldStep(int id);

} // namespace zestivo
