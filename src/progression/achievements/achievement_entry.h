#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace zestivo {

class Image;
class Text;
struct Achievement;

/// One line of the achievements window.
class AchievementEntry final : public Component {
public:
    explicit AchievementEntry(const Achievement& shown) : achievement(shown) {}

    const Achievement& achievement;

    Handle<Image> bar;
    Handle<Text> progressText;
    /// Where the flying icon starts.
    Handle<Object> rewardImg;

    // One of these three shows at a time.
    Handle<Object> notYet;
    Handle<Object> collectBtn;
    Handle<Object> Tick;
    /// Shows together with the button.
    Handle<Object> highlight;

    std::function<void()> onCollected;

    void redraw() const;

private:
    void onEnable() override { redraw(); }
};

} // namespace zestivo
