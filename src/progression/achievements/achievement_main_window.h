#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zestivo {

class AchievementEntry;
class ScrollView;

/// The list of achievements. During the lesson about them it opens on one that can be collected, and points
/// at it.
class AchievementMainWindow final : public Component {
public:
    static inline Published<AchievementMainWindow> Instance;

    Handle<ScrollView> mScrollView;
    Handle<Object> mArrow;
    /// From the top of the list.
    std::vector<Handle<AchievementEntry>> CollectBtn;

    /// Ends the lesson for good, if its arrow is showing.
    void HideTutorialArrow();
    void redraw() const;

private:
    void onWake() override;
    void onEnable() override;
    void CheckWhichAchievementCanBeCollected();
};

} // namespace zestivo
