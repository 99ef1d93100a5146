#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// A second way to log in, through its child "FBConnectBtn". Its child "ShareBtn", if it has one, is hidden.
class CheckFbButton final : public Component {
public:
    static inline Published<CheckFbButton> instance;

    void ConnectToFb();
    void ShareToFb();

private:
    void onWake() override;
};

} // namespace zestivo
