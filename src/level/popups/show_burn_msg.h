#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// In a level that forbids burning, stops the game at a burnt dish, points it out and offers to go on.
class ShowBurnMsg final : public Component {
public:
    static inline Published<ShowBurnMsg> Instance;

    Handle<Object> BurnMessage;
    /// A dark surround on the canvas, whose opening is at its own position.
    Handle<Object> burnBlack;

    /// For the stations; it does nothing in a scene without this component.
    static void reportBurnt(const Object& item);

    /// `burntAt` is where the burnt food lies in the world, which the opening of the surround is centred on.
    void ShowMessage(Vec2 burntAt);
    void HideBurnMessage();

private:
    void onWake() override;
    void aimAt(Vec2 world);
};

} // namespace zestivo
