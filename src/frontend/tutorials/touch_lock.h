#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace zestivo {

class Collider;

/// Keeps taps from a kitchen's stations, which go on cooking and pouring meanwhile.
class TouchLock {
public:
    /// Replaces the lock before. It spares `station`, if there is one, and whatever lies on it or in it.
    void DisableTouch(const Object& kitchen, Handle<Object> station = {});
    void EnableTouch();

private:
    void lockBelow(const Object& parent, Handle<Object> station);

    std::vector<Handle<Collider>> locked_;
};

} // namespace zestivo
