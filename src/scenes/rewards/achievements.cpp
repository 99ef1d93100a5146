/*
 * Builds the achievements window, a scrolling list with one entry per row of kAchievements, and
 * the ways to open it from the world screen and from a level's popups. AchievementsScript sits on
 * the holder and owns the actions, while each AchievementEntry holds the widgets of its own card.
 * The holder stays active and only its child "Window" is hidden. Both public functions build the
 * same window through addAchievements() and differ in how they connect it.
 */
#include "scenes/rewards/achievements.h"

#include <fmt/core.h>

#include "engine/system/audio.h"
#include "engine/widgets/scroll_view.h"
#include "frontend/world/start_manager.h"
#include "level/controller/panels.h"
#include "level/main_game_controller.h"
#include "progression/achievements/achievement_entry.h"
#include "progression/achievements/achievement_main_window.h"
#include "progression/achievements/achievement_table.h"
#include "progression/achievements/achievements_script.h"
#include "progression/wallet/key_counter.h"
#include "scenes/kit/motions.h"
#include "scenes/shops/shop_parts.h"

namespace zestivo {
namespace {

constexpr Vec2 kPanelSize{880, 520};
constexpr Vec2 kListAt{-12, -10};
constexpr Vec2 kListSize{780, 416};
constexpr Vec2 kEntrySize{776, 88};
// Entries are 88 high, which leaves a gap of 6 between them.
constexpr float kEntrySpacing = 94;

constexpr Vec2 kPictureAt{-334, 0};
// The columns of a card must not overlap: the picture ends at -299, the middle spans -280 to 100,
// the reward 115 to 228, and the button starts at 234.
constexpr float kMiddleX = -90;
constexpr float kMiddleWidth = 380;
constexpr Vec2 kButtonAt{304, -1};
constexpr Vec2 kButtonSize{140, 62};

/// How the achievements on one total are shown.
struct TotalLook {
    const char* icon;
    const char* task;
};

/// By Total.
constexpr TotalLook kTotalLooks[] = {
    {"icons/customers", "Serve {} customers"}, {"icons/level-flag", "Win {} levels"},
    {"icons/drink", "Sell {} drinks"},         {"icons/dish", "Sell {} dishes"},
    {"icons/coins-small", "Earn {} coins"},    {"icons/tip", "Earn {} coins in tips"},
    {"icons/angry", "Lose {} customers"},      {"icons/burnt", "Burn {} dishes"},
};

// The enum's value is the index, without a check. A new Total needs its row in kTotalLooks at the
// same position.
const TotalLook& lookOf(const Achievement& achievement) {
    return kTotalLooks[static_cast<int>(achievement.total)];
}

std::string taskOf(const Achievement& achievement) {
    // The pattern comes from a table and is not a constant here, hence fmt::runtime, which moves
    // the check of the format to run time.
    std::string task = fmt::format(fmt::runtime(lookOf(achievement).task), achievement.goal);
    if (achievement.goal == 1) {
        task.pop_back(); // The plural's s.
    }
    return task;
}

// Any currency other than coins gets the gem.
const char* iconOf(wallet::Currency currency) {
    return currency == wallet::Currency::Coins ? "icons/coin" : "icons/gem";
}

void addProgress(AchievementEntry& entry) {
    Object& card = entry.object();
    addIcon(card, "Picture", lookOf(entry.achievement).icon, kPictureAt, 70);
    addText(card, "Task", taskOf(entry.achievement), {kMiddleX, 18}, {kMiddleWidth - 8, 32},
            look::body(25, Align::Left));
    entry.bar = addBar(card, "Bar", {kMiddleX, -17}, {kMiddleWidth, 28});
    entry.progressText =
        addText(card, "ProgressText", "", {kMiddleX, -17}, {kMiddleWidth, 26}, look::label(18));
}

// The lock, the button and the tick all lie at kButtonAt, so the entry must show one of them at a
// time. It holds a handle on each for that purpose.
void addReward(AchievementEntry& entry, Action collect) {
    Object& card = entry.object();
    entry.rewardImg = addIcon(card, "RewardImg", iconOf(entry.achievement.currency), {138, 0}, 46).object();
    TextStyle amount = look::label(26);
    amount.align = Align::Left;
    addText(card, "Reward", std::to_string(entry.achievement.reward), {196, 0}, {64, 36}, amount);

    entry.notYet = addSliced(card, "NotYet", look::kGreyButton, kButtonAt, kButtonSize).object();
    entry.notYet->opacity = 0.6f;
    addIcon(*entry.notYet, "Icon", "icons/lock", {0, 4}, 38);
    entry.collectBtn =
        addButton(card, "Collect", {.text = "Collect", .size = kButtonSize}, kButtonAt, std::move(collect))
            .object();
    // Only the label pulses, so the button's own area keeps still under the finger.
    addPulse(*entry.collectBtn->find("Text"), 0.1f, 0.9f);
    entry.Tick = addIcon(card, "Tick", "icons/tick", kButtonAt, 62).object();
}

AchievementEntry& addEntry(Object& list, AchievementsScript& script, const Achievement& achievement,
                           float y) {
    Object& card = addSliced(list, std::string(achievement.name), look::kCard, {0, y}, kEntrySize).object();
    AchievementEntry& entry = card.add<AchievementEntry>(achievement);
    entry.highlight = addSliced(card, "Highlight", look::kSelectedCard, Vec2(0), kEntrySize).object();
    addProgress(entry);
    // One method serves all the entries; the bound handle tells it which one was pressed.
    addReward(entry, callTo(script, &AchievementsScript::CollectButton, Handle(entry)));
    addSparkles(card, kButtonAt);
    // Captures a handle, because the reference itself is local to this function's view of the card
    // and the callback runs much later.
    entry.onCollected = [card = Handle(card)] { celebratePurchase(*card); };
    return entry;
}

Object& addArrow(Object& list) {
    // Starts in the column of the buttons at height 0. The hand bobs inside it, so moving the
    // arrow to an entry does not disturb the animation.
    Object& arrow = addHidden(list, "Arrow", {kButtonAt.x, 0});
    addBob(addImage(arrow, "Hand", "ui/hand", {22, -20}, 0.9f).object(), 10, 0.7f);
    return arrow;
}

void addWindow(AchievementsScript& script) {
    Object& root = addHidden(script.object(), "Window");
    Object& panel =
        buildPopup(root, {.title = "Achievements",
                          .size = kPanelSize,
                          .onClose = callTo(script, &AchievementsScript::closeAchievementWindow)});
    // The content is as high as all the entries with their gaps, so it grows with the table.
    ScrollView& list = addScrollList(panel, "List", kListAt, kListSize, kEntrySpacing * kAchievements.size());
    addBalances(panel);
    // These icons exist only once addBalances() has run.
    script.TargetCoinPosition = panel.find("CoinsOwned/Icon");
    script.TargetDiamondPosition = panel.find("GemsOwned/Icon");

    AchievementMainWindow& window = root.add<AchievementMainWindow>();
    script.window = window;
    window.mScrollView = list;
    // Heights count down from the top of the content. The first entry is centred at -47 and the
    // next at -141, so each sits in the middle of its 94 units and the last one ends with the
    // content.
    float y = -kEntrySpacing / 2;
    for (const Achievement& achievement : kAchievements) {
        window.CollectBtn.push_back(addEntry(*list.content, script, achievement, y));
        y -= kEntrySpacing;
    }
    // A child of the content, so that it scrolls along with the entries.
    window.mArrow = addArrow(*list.content);
}

// Returns a recipe and creates nothing yet. The currency is captured by value, since the builder
// runs after this function has returned.
Template flyingIcon(wallet::Currency currency) {
    return {"FlyingReward", [currency](Object& icon) {
                addImage(icon, "Glow", "level/glow", Vec2(0), 0.9f);
                addPulse(addIcon(icon, "Icon", iconOf(currency), Vec2(0), 50).object(), 0.5f, 0.7f);
            }};
}

AchievementsScript& addAchievements(Object& parent) {
    Object& holder = addGroup(parent, "Achievements-Canvas");
    AchievementsScript& script = holder.add<AchievementsScript>();
    script.btnSound = holder.add<AudioSource>(loadSound("sounds/achievement"));
    script.flyingCoin = flyingIcon(wallet::Currency::Coins);
    script.flyingDiamond = flyingIcon(wallet::Currency::Gems);

    KeyCounter& flight = holder.add<KeyCounter>();
    flight.offset = {-70, -40, 0};
    // Off from the start; it must be enabled before it can do its work.
    flight.setEnabled(false);

    addWindow(script);
    return script;
}

/// On the top corner of a popup's panel: the left for a `side` of -1, the right for 1.
void addTrophy(MainGameController& controller, std::string_view popup, float side) {
    constexpr float kInset = 14;
    Object& panel = *controller.panel(popup)->find("Bg");
    // Half the panel's size less 14 on each axis, then mirrored by the side: a panel of 460 by 396
    // gives (216, 184) on the right and (-216, 184) on the left.
    const Vec2 corner = (panel.get<Widget>()->size / 2.f - kInset) * Vec2(side, 1);
    Object& button =
        addRoundButton(panel, "Trophy", "icons/trophy", corner,
                       callTo(controller, &MainGameController::openAchievements), "ui/round-blue")
            .object();
    // The side also mirrors the badge, which keeps it on the outer edge of the button.
    Object& badge = addImage(button, "Badge", "ui/badge", {24 * side, 24}).object();
    addPulse(badge, 0.2f, 0.9f);
    button.add<AchievementsBadge>().badge = badge;
}

} // namespace

void addWorldAchievements(StartManager& manager) {
    AchievementsScript& script = addAchievements(manager.object());
    manager.showAchievements = callTo(script, &AchievementsScript::openAchievementWindow);
    // Reads the shared count on every call, so the world screen gets the current number and not
    // the one from the time of building.
    manager.collectableAchievements = [] { return *AchievementsScript::CollectableAchievements; };
}

void addLevelAchievements(MainGameController& controller) {
    addAchievements(*controller.canvas);
    // The popups must already be known to the controller, as addTrophy() looks them up by name and
    // uses the result at once. The result popups take the right corner because addRateButton()
    // uses the left.
    addTrophy(controller, "PausePopup", -1);
    addTrophy(controller, panels::kWin, 1);
    addTrophy(controller, panels::kLose, 1);
}

} // namespace zestivo
