/*
 * Holds the messages of the world screen's lessons as one constant table, which worldStep()
 * searches by id. A row decides how its step behaves: asksForTap chooses between the tapping hand
 * and the Continue button, the mood sets the chef, and a row without an anchor puts its panel in
 * the centre. The order in which steps follow one another is not decided here.
 */
#include "frontend/tutorials/world_step.h"

#include <algorithm>

namespace zestivo {
namespace {

using enum WorldStep::Id;
using enum WorldStep::Mood;
using At = WorldAnchors;

// Rows are grouped by subject and not sorted by id, so they can be moved freely, while the ids
// must keep their numbers for saved games. An anchor is a pointer to a member of WorldAnchors,
// which lets the table be constant although the objects are known only at run time; two rows may
// share one, as both upgrade steps do with finalsUpgradeBtn. Fields left out take the defaults of
// WorldStep, such as a wait of 0.05 seconds where SelectStoves takes 1.2. The fields must be named
// in the order of their declaration.
constexpr WorldStep kSteps[] = {
    {.id = Welcome, .text = "Welcome to Zestivo and its tasty Dishes.", .mood = Cheering},
    {.id = Journey, .text = "Lets not wast time and start this new Journey."},

    // Targets
    {.id = CoinsTarget,
     .text = "You need to earn these coins to win this level.",
     .anchor = &At::coinsTarget},
    {.id = TargetsDiffer,
     .text = "This coins target can be different on every level.",
     .anchor = &At::coinsTarget},
    {.id = Play,
     .text = "Ok Lets Go to the First Restaurant.",
     .anchor = &At::playBtnObj,
     .asksForTap = true},
    {.id = NoLossTarget, .text = "Don't let any of the Customers leave Hungry.", .anchor = &At::noLossTarget},
    {.id = LikesTarget, .text = "Make Customer happy and they will 'like' you.", .anchor = &At::likesTarget},
    {.id = NoTrashTarget,
     .text = "Trashing is wastful so don't trash food to keep winning.",
     .anchor = &At::noTrashTarget},
    {.id = NoBurnTarget,
     .text = "No Customer likes burnt food, better be carefull.",
     .anchor = &At::noBurnTarget},
    {.id = TimeTarget, .text = "Reach Your Goal before you run out of time.", .anchor = &At::timeTarget},
    {.id = DishesTarget, .text = "Serve the amount of dishes to win the game.", .anchor = &At::dishesTarget},

    // Keys
    {.id = NotEnoughKeys,
     .text = "You don't have enough Keys to Move Forward, Replay Level to move forword.",
     .anchor = &At::medalBarObj,
     .mood = Sad},
    {.id = MissingKey,
     .text = "You did not get the key in this level. Play again to Get it.",
     .anchor = &At::medalBarObj,
     .mood = Sad},
    {.id = KeyStar,
     .text = "Always Check the Key Star, Get {} stars in this level, so you can Unlock new Restaurants.",
     .anchor = &At::rewardObj},

    // Gifts
    {.id = BurnProofPan,
     .text = "Congratz! You have Unlocked burn-proof Booster, Use this and your Food will Never Burn",
     .anchor = &At::booster1Obj,
     .mood = Cheering,
     .gift = &SharedPreferences::b_BurnProofPans},
    {.id = FastCooking,
     .text = "Congratulations You Just Unlocked Fast Hand Booster. This Booster Helps cooking faster.",
     .anchor = &At::booster2Obj,
     .mood = Cheering,
     .gift = &SharedPreferences::b_fastCooking},
    {.id = DoubleProfit,
     .text = "Congratz! You Just Unlocked Double Credit Booster. This Booster Gives you Double Cash on game "
             "Over.",
     .anchor = &At::booster3Obj,
     .mood = Cheering,
     .gift = &SharedPreferences::b_DoubleProfit},
    {.id = Achievement,
     .text = "Congratz! You have unlocked New Reward. Click to Get It!",
     .anchor = &At::achivementBtnObj,
     .asksForTap = true,
     .mood = Cheering},

    // The kitchen
    {.id = OpenKitchen,
     .text = "Upgrade your kitchen equipment to serve faster.",
     .anchor = &At::upgradeBtnObj,
     .asksForTap = true},
    {.id = SelectStoves,
     .text = "Select this item. Its free to upgrade.",
     .anchor = &At::firstItem,
     .asksForTap = true,
     .waitTime = 1.2f},
    {.id = ItemLevel,
     .text = "This Here Shows the selected item Upgrade level.",
     .anchor = &At::selectedItemArea},
    {.id = ItemDescription, .text = "Item Upgrade discription is given here.", .anchor = &At::itemInfoArea},
    {.id = UpgradeStoves,
     .text = "Press Upgrade After selecting an item to upgrade it if available.",
     .anchor = &At::finalsUpgradeBtn,
     .asksForTap = true},
    {.id = SelectTrays,
     .text = "Lets Upgrade this item with coins.",
     .anchor = &At::secondItem,
     .asksForTap = true},
    {.id = UpgradeTrays, .text = "Upgrade this too.", .anchor = &At::finalsUpgradeBtn, .asksForTap = true},
    {.id = KitchenAdvice, .text = "Upgrade Your Kitchen It Will Help You To Win"},
};

// The id -1 matches no row. Having no anchor and asking for no tap, it would show as a centred
// panel with a Continue button.
constexpr WorldStep kUnknownStep{.id = -1, .text = "Tutorial"};

} // namespace

// worldStep(16) finds Play, although that is the fifth row. An id without a row gives the fallback
// instead of an exception, unlike stepOf(), so a new id that lacks its row shows up only as the
// fallback's text.
const WorldStep& worldStep(int id) {
    const auto step = std::ranges::find(kSteps, id, &WorldStep::id);
    return step == std::end(kSteps) ? kUnknownStep : *step;
}

} // namespace zestivo
