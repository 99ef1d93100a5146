/*
 * Builds the daily reward popup: a grid of day cards on the left, today's reward with its claim
 * button on the right, and a second popup about a wrong date. DailyRewardSystem receives handles
 * on all the parts that change and handles every press. The cards and the large button call the
 * same method without naming a day, so the system alone settles which reward is due.
 */
#include "scenes/rewards/daily_reward_popup.h"

#include <fmt/core.h>

#include "engine/system/audio.h"
#include "progression/daily_reward/daily_reward_system.h"
#include "scenes/kit/motions.h"
#include "scenes/shops/booster_looks.h"
#include "scenes/shops/shop_parts.h"

namespace zestivo {
namespace {

constexpr Vec2 kPanelSize{970, 520};

constexpr int kDaysInRow = 5;
// The centre of day 1. With five columns 124 apart the last one is centred at 116 and ends at 174,
// short of today's column, whose widest parts start at 196.
constexpr Vec2 kFirstCardAt{-380, 94};
constexpr Vec2 kCardSize{116, 192};
constexpr Vec2 kCardSpacing{124, -204};

/// The middle of the column that shows today's reward.
constexpr float kTodayX = 314;
constexpr Vec2 kClaimAt{kTodayX, -164};

/// From day 1. The heaps grow with the rewards.
constexpr std::array<const char*, kRewardDays> kPictures{
    "icons/coins-small",  "icons/coins-small", "icons/gems-small",  "icons/coins-medium", "icons/gift",
    "icons/coins-medium", "icons/gems-medium", "icons/coins-large", "icons/gems-large",   "icons/chest",
};

void addAmounts(Object& card, const DailyReward& reward) {
    constexpr float kLineHeight = 28;
    // Boosters take the whole line: coins or gems in the same reward would not be shown.
    if (reward.boosters > 0) {
        addText(card, "Boosters", fmt::format("{} boosters", reward.boosters), {0, -60}, {102, 30},
                look::label(20));
        return;
    }
    // Two amounts start higher, at -44 and -72, to stay around the place of a single one at -60.
    // An amount of 0 takes no line.
    float y = reward.coins > 0 && reward.gems > 0 ? -44 : -60;
    for (const auto& [icon, amount] : {std::pair{"icons/coin", reward.coins}, {"icons/gem", reward.gems}}) {
        if (amount > 0) {
            addIcon(card, "Currency", icon, {-30, y}, kLineHeight);
            addText(card, "Amount", std::to_string(amount), {16, y}, {60, 32}, look::label(25));
            y -= kLineHeight;
        }
    }
}

Object& addClaimedLook(Object& card) {
    Object& veil = addGroup(card, "Claimed");
    // Half transparent, so the day and its picture still show through.
    addSliced(veil, "Veil", look::kCard, Vec2(0), kCardSize).object().opacity = 0.6f;
    addIcon(veil, "Tick", "icons/tick", {0, 4}, 72);
    return veil;
}

DailyRewardSystem::Day addDay(Object& days, int day, Action claim) {
    const int index = day - 1;
    // Whole-number division gives the row and the remainder the column. Day 7 has index 6, thus
    // column 1 and row 1: (-380 + 124, 94 - 204) = (-256, -110).
    const Vec2 at = kFirstCardAt + kCardSpacing * Vec2(index % kDaysInRow, index / kDaysInRow);
    Image& face = addSliced(days, fmt::format("Day{}", day), look::kCard, at, kCardSize);
    Object& card = face.object();
    Object& dueLook = addSliced(card, "Due", look::kSelectedCard, Vec2(0), kCardSize).object();
    addImage(card, "Glow", "level/glow", {0, 6}, 1.05f);
    addText(card, "Title", fmt::format("Day {}", day), {0, 70}, {100, 34}, look::title(27));
    const Image& picture = addIcon(card, "Picture", kPictures[index], {0, 6}, 88);
    addAmounts(card, rewardOfDay(day));

    Button& button = makeButton(face, std::move(claim));
    // The due and claimed looks show the state of a card, so the button leaves its appearance
    // alone.
    button.changesLook = false;
    // The claimed look is created here, after the rest of the card, so that its veil covers
    // everything else. The sprite is handed over as well, for the system to use apart from the
    // card.
    return {
        .button = button, .dueLook = dueLook, .claimedLook = addClaimedLook(card), .picture = picture.sprite};
}

void addToday(Object& panel, DailyRewardSystem& system) {
    system.RewardImage = addShowpiece(panel, "Today", "icons/gift", {kTodayX, 78}, 170);
    Object& showpiece = *panel.find("Today");
    addSparkles(showpiece, Vec2(0));
    // The sound is loaded now and kept in the callback, so nothing has to be loaded at the moment
    // of claiming.
    system.onClaimed = [showpiece = Handle(showpiece), fanfare = loadSound("sounds/reward")] {
        playSound(fanfare);
        celebratePurchase(*showpiece);
    };
    system.rewardDiscription = addText(panel, "Description", "A gift waits for you here every day.",
                                       {kTodayX, -74}, {236, 92}, look::body(25));

    const ButtonFace face{.text = "Claim", .size = {220, 76}};
    system.claimNow =
        addButton(panel, "Claim", face, kClaimAt, callTo(system, &DailyRewardSystem::ClamButtonPressed))
            .object();
    addPulse(*system.claimNow->find("Text"), 0.14f, 0.8f);

    // Lies on the same spot as the claim button, so the two must not be shown together.
    Object& note = addSliced(panel, "ComeBack", look::kCard, kClaimAt, {236, 76}).object();
    addIcon(note, "Icon", "icons/calendar", {-78, 0}, 54);
    addText(note, "Text", "Come back tomorrow!", {30, 0}, {150, 60}, look::body(22));
    system.comeBackNote = note;
}

void addDateWarning(Object& panel, DailyRewardSystem& system) {
    system.warningBtn = addRoundButton(panel, "Warning", "icons/clock", {412, 172},
                                       callTo(system, &DailyRewardSystem::openDailyRewardInfo))
                            .object();
    addPulse(addImage(*system.warningBtn, "Badge", "ui/badge", {-24, 24}).object(), 0.2f, 0.9f);

    // Hangs on the popup's root and not on its panel. It is added after the panel, and so comes up
    // over it.
    Object& info = addHidden(system.object(), "DailyRewardInfo");
    system.dailyRewardInfo = info;
    Object& infoPanel = buildPopup(info, {.title = "Check the date", .size = {500, 380}});
    addShowpiece(infoPanel, "Calendar", "icons/calendar", {0, 56}, 110);
    addText(infoPanel, "Message",
            "The date on this device does not seem to be right. Set it and start the game again to get "
            "today's reward.",
            {0, -72}, {410, 104}, look::body(23));
    addButton(infoPanel, "Ok", {.text = "OK"}, popupFoot(infoPanel),
              callTo(system, &DailyRewardSystem::CloseDailyRewardInfo));
}

} // namespace

Object& addDailyRewardPopup(Object& parent) {
    Object& root = addHidden(parent, "DailyRewardPopup");
    DailyRewardSystem& system = root.add<DailyRewardSystem>();
    system.CoinCollectSound = loadSound("sounds/coins");
    for (const BoosterLook& booster : kBoosterLooks) {
        // In the order of kBoosterLooks, which is what an index into these pictures refers to.
        system.boosterPictures.push_back(loadSprite(booster.icon));
    }

    Object& panel = buildPopup(root, {.title = "Daily Reward",
                                      .size = kPanelSize,
                                      .onClose = callTo(system, &DailyRewardSystem::OnCloseBtnPressed)});
    system.closeBtn = panel.find("Close");
    addBalances(panel);
    // The two icons are added by addBalances(), which therefore has to come first.
    system.coinPopimage = panel.find("CoinsOwned/Icon");
    system.gemPopImage = panel.find("GemsOwned/Icon");

    Object& days = addGroup(panel, "Days");
    for (int day = 1; day <= kRewardDays; ++day) {
        // Days are added in order, so day 1 is at index 0.
        system.days.push_back(addDay(days, day, callTo(system, &DailyRewardSystem::ClamButtonPressed)));
    }
    addToday(panel, system);
    addDateWarning(panel, system);
    return root;
}

} // namespace zestivo
