#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// Makes its object tappable while it is enabled: every running component of the object gets onTap() and
/// onRelease(). The area is upright and in world units, however the object is turned or scaled.
class Collider final : public Component {
public:
    explicit Collider(Vec2 initialSize, Vec2 initialOffset = Vec2(0))
        : size(initialSize), offset(initialOffset) {}

    Vec2 size;
    Vec2 offset;

    Rect worldArea() const;

private:
    void onEnable() override;
    void onDisable() override;
};

/// The object with the nearest collider at this screen point; of equally near ones, the newest.
Handle<Object> castRay(Vec2 screenPoint);

} // namespace zestivo
