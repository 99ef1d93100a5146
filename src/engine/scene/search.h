#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// Searches find active objects only, in creation order.

namespace zestivo {

/// By name, or by a path such as "Canvas/Timers", whose later steps may be inactive.
Handle<Object> findObject(std::string_view path);
Handle<Object> findTagged(std::string_view tag);
std::vector<Handle<Object>> findAllTagged(std::string_view tag);
int countTagged(std::string_view tag);

/// The T of every object with this tag that has one.
template <class T>
std::vector<Handle<T>> findAllTagged(std::string_view tag) {
    std::vector<Handle<T>> components;
    for (const Handle<Object>& object : findAllTagged(tag)) {
        if (const Handle<T> component = object->get<T>()) {
            components.push_back(component);
        }
    }
    return components;
}

/// Walks the whole scene, parents before children: for tools and rare look-ups, not for every frame.
std::vector<Handle<Object>> allActiveObjects();

/// The first T on an active object, by the same walk.
template <class T>
Handle<T> findComponent() {
    for (const Handle<Object>& object : allActiveObjects()) {
        if (const Handle<T> component = object->get<T>()) {
            return component;
        }
    }
    return {};
}

} // namespace zestivo
