#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// For an object that a scene or a template may do without.
inline void setActiveIfAny(const Handle<Object>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

} // namespace zestivo
