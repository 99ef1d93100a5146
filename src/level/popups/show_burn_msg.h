#pragma once

#include <optional>
#include <string_view>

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

    /// `dishName` carries the slot code of its cookware, such as "3_1". `burntAt` is where that is in the
    /// world, for the kitchens that have no table of their own.
    void ShowMessage(std::string_view dishName, std::optional<Vec2> burntAt = {});
    void HideBurnMessage();

private:
    void onWake() override;
    void aimAt(Vec2 world);
};

} // namespace zestivo
