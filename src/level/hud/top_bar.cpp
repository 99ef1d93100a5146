/*
 * Keeps the bar at the top in step with the level's targets and score. Each frame compares the
 * current values with those last shown, rewrites what differs and glides the fill towards its
 * goal. The static Fill methods push that goal ahead as soon as something is earned, and for a
 * short while the bar trusts this guess. After that the goal is again worked out from the numbers
 * in the text.
 */
#include "level/hud/top_bar.h"

#include <algorithm>
#include <array>

#include "data/shared_preferences.h"
#include "engine/motion/tween.h"
#include "engine/widgets/widget.h"
#include "level/main_game_controller.h"
#include "level/targets/target_handler.h"

namespace zestivo {
namespace {

constexpr std::array kDebounces{SharedPreferences::DontCallItTwiceForCoins,
                                SharedPreferences::DontCallItTwiceForLikes,
                                SharedPreferences::DontCallItTwiceForDishes};
constexpr float kDebounceSeconds = 0.2f;

/// Whole bars a second.
constexpr float kGlideSpeed = 0.8f;
constexpr Vec3 kIconJump{0.3f, 0.3f, 0};
constexpr float kIconJumpSeconds = 0.6f;

constexpr float kLastSeconds = 10;
constexpr Color kLastSecondsTint = Color::hex(0xff7a66);

void jump(const Image& icon) {
    punchScale(icon.object(), kIconJump, kIconJumpSeconds);
}

// Without a target above 0 the share is a full bar, which also avoids a division by zero.
float shareOf(int amount, int target) {
    return target > 0 ? clamp01(static_cast<float>(amount) / static_cast<float>(target)) : 1;
}

// Lowers all three flags, whichever of them was raised.
void clearDebounces() {
    for (const FlagKey& debounce : kDebounces) {
        debounce.set(false);
    }
}

} // namespace

void TopBar::FillCoinsBar(int paid) {
    grow(Score::Coins, SharedPreferences::DontCallItTwiceForCoins, paid);
}

void TopBar::FillLikesBar() {
    grow(Score::Likes, SharedPreferences::DontCallItTwiceForLikes, 1);
}

void TopBar::FillDishesBar() {
    grow(Score::Dishes, SharedPreferences::DontCallItTwiceForDishes, 1);
}

void TopBar::grow(Score score, const FlagKey& debounce, int amount) {
    const std::optional<Progress> shown = Instance ? Instance->progress() : std::nullopt;
    // setOnce() comes last because it raises the flag. A score that the bar does not show, or a
    // scene without a bar, must leave the flag down, as nothing would then be started to clear it.
    if (!shown || shown->score != score || !debounce.setOnce()) {
        return;
    }
    TopBar& bar = **Instance;
    // A payment of 30 towards a target of 200 moves the goal on by 0.15, and never past 1.
    bar.goal_ = clamp01(bar.goal_ + shareOf(amount, shown->target));
    // While this waits, glideBar() leaves the goal alone; otherwise it would at once put back the
    // share of the numbers last shown.
    bar.settling_ = bar.after(kDebounceSeconds, clearDebounces);
    jump(*bar.TargetIcon);
}

void TopBar::onWake() {
    Instance = *this;
}

void TopBar::onFirstFrame() {
    FillingBar->setFill(0);
    Right->sprite = TargetHandler::time == kNoTarget ? img_Customers : img_Timer;
    showProhibition();
}

void TopBar::onFrame() {
    if (TargetHandler::time == kNoTarget) {
        showCustomersLeft();
    } else {
        warnOfLastSeconds();
    }
    // The progress comes first, so that the glide works with the numbers of this same frame.
    showProgress();
    glideBar();
}

// Only one prohibition is shown, and the first that applies wins: nlc, then trash, then burn. With
// none the image is hidden.
void TopBar::showProhibition() {
    Left->sprite = {};
    if (TargetHandler::nlc != kNoTarget) {
        Left->sprite = img_NLC;
    } else if (TargetHandler::trash != kNoTarget) {
        Left->sprite = img_NoTrash;
    } else if (TargetHandler::burn != kNoTarget) {
        Left->sprite = img_NoBurn;
    }
    Left->object().setActive(static_cast<bool>(Left->sprite));
}

void TopBar::showCustomersLeft() {
    const int customers = SharedPreferences::NoOfRemainingCustomers.get(1);
    // The shown count starts out empty, so the first frame writes the text whatever the number is.
    if (customers != shownCustomers_) {
        shownCustomers_ = customers;
        TimerText->text = std::to_string(customers);
        jump(*Right);
    }
}

void TopBar::warnOfLastSeconds() {
    // gameTimer is a moment on the scene's clock, not a duration: at 95 seconds with a gameTimer
    // of 100, 5 are left.
    const bool isUrgent = MainGameController::gameTimer - sceneSeconds() <= kLastSeconds &&
                          !MainGameController::gameIsFinished && !SharedPreferences::isTimerStopped.get();
    // Set in every frame, so the tint goes away again when the clock is stopped or gets more time.
    TimerText->color = isUrgent ? kLastSecondsTint : Color{};
    if (isUrgent) {
        jump(*Right);
    }
}

// A level may have several score targets, but the bar follows one: dishes before likes before
// coins. With targets for dishes and coins, FillCoinsBar() therefore does nothing.
std::optional<TopBar::Progress> TopBar::progress() const {
    if (TargetHandler::dishes != kNoTarget) {
        return Progress{Score::Dishes, img_dishes, SharedPreferences::SoldDishes.get(),
                        TargetHandler::dishes};
    }
    if (TargetHandler::likes != kNoTarget) {
        return Progress{Score::Likes, img_likes, SharedPreferences::LikesFromCustomers.get(),
                        TargetHandler::likes};
    }
    if (TargetHandler::coins != kNoTarget) {
        return Progress{Score::Coins, img_coins, MainGameController::totalMoneyMade, TargetHandler::coins};
    }
    return std::nullopt;
}

void TopBar::showProgress() {
    const std::optional<Progress> now = progress();
    if (now && now != shownProgress_) {
        shownProgress_ = now;
        TargetIcon->sprite = now->icon;
        TargetText->text = std::to_string(now->reached) + "/" + std::to_string(now->target);
    }
}

void TopBar::glideBar() {
    // A debounced payment or a penalty never reaches grow(), so in the end the text decides.
    if (shownProgress_ && !settling_.isRunning()) {
        goal_ = shareOf(shownProgress_->reached, shownProgress_->target);
    }
    // Real time keeps the bar gliding independently of the scene's clock. An empty bar needs 1.25
    // seconds to fill.
    const float reach = kGlideSpeed * frameSeconds(Clock::Real);
    // Clamping the goal to one step either side moves the fill by at most that step and lands on
    // the goal without overshooting. From 0.5 with a step of 0.01, a goal of 0.8 gives 0.51 and a
    // goal of 0.505 gives 0.505.
    FillingBar->setFill(std::clamp(goal_, FillingBar->fill() - reach, FillingBar->fill() + reach));
}

} // namespace zestivo
