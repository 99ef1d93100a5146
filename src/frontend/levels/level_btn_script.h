#pragma once

#include <array>

#include "engine/scene/component.h"

namespace zestivo {

class Text;

/// One button of the level list. It looks like a locked level until it is given another state.
class LevelBtnScript final : public Component {
public:
    /// In place of a level, for the find-keys button.
    static constexpr int kFindKeys = -1;

    Handle<Object> lockedLook;
    /// The looks of a level with 0 to 3 stars, and then that of the find-keys button; all hidden at first.
    std::array<Handle<Object>, 5> levelBtnStates;
    Handle<Text> levelNum;
    Handle<Text> bottomTxt;
    Handle<Object> rays;
    Handle<Object> key;
    Handle<Object> dishIcon;
    Vec3 keyPosition{0, 5, 0};

    /// Takes a level of the chosen restaurant. A text that is not empty goes to the bottom.
    void SetBtnState(int level, int stars, const std::string& text = {});
    /// Lights the button up for a while.
    void ShowRays();
    /// The answer to a press on a level that is still locked.
    void shakeLocked();

private:
    void onFrame() override;
    void showLevel(int level, int stars);

    bool pulses_ = false;
    RoutineHandle raysTimer_;
};

} // namespace zestivo
