#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

class Image;
class Text;
struct FlagKey;

/// Shows how the level stands: what is forbidden, the progress towards the score target, and the time or the
/// customers that are left.
class TopBar final : public Component {
public:
    static inline Published<TopBar> Instance;

    Handle<Image> Left;
    Handle<Image> Right;
    Handle<Text> TimerText;
    Handle<Image> TargetIcon;
    Handle<Text> TargetText;
    Handle<Image> FillingBar;

    Sprite img_NLC;
    Sprite img_NoTrash;
    Sprite img_NoBurn;
    Sprite img_Timer;
    Sprite img_Customers;
    Sprite img_coins;
    Sprite img_likes;
    Sprite img_dishes;

    // Each of these is safe to call in a scene without a top bar.

    static void FillCoinsBar(int paid);
    static void FillLikesBar();
    static void FillDishesBar();

private:
    enum class Score { Coins, Likes, Dishes };

    struct Progress {
        Score score;
        Sprite icon;
        int reached;
        int target;

        bool operator==(const Progress&) const = default;
    };

    static void grow(Score score, const FlagKey& debounce, int amount);

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;
    void showProhibition();
    void showCustomersLeft();
    void warnOfLastSeconds();
    void showProgress();
    void glideBar();
    std::optional<Progress> progress() const;

    std::optional<Progress> shownProgress_;
    std::optional<int> shownCustomers_;
    /// The fill that the bar is gliding to.
    float goal_ = 0;
    RoutineHandle settling_;
};

} // namespace zestivo
