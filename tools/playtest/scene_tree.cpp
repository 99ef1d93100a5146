/*
 * Describes the current scene as JSON: sceneTree() walks the active objects and describe() makes
 * an entry of each. The ordered type keeps the fields in the order they are written here.
 */
#include "playtest/scene_tree.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "level/customers/customer_controller.h"
#include "playtest/sight.h"

namespace zestivo {
namespace {

using Json = nlohmann::ordered_json;

// The position is where the object is in the picture, rounded to whole pixels. "text" is there
// only for objects that show some, "order" and "seated" only for customers, so a reader has to
// expect them to be absent.
Json describe(const Object& object) {
    const Vec2 point = picturePoint(object);
    Json entry{{"path", object.path()},
               {"tag", object.tag()},
               {"x", std::lround(point.x)},
               {"y", std::lround(point.y)},
               {"pressable", isPressable(object)}};
    if (const std::optional<std::string> text = shownText(object)) {
        entry["text"] = *text;
    }
    if (const Handle<CustomerController> customer = object.get<CustomerController>()) {
        entry["order"] = customer->customerOrder;
        entry["seated"] = customer->isOnSeat;
    }
    return entry;
}

} // namespace

Json sceneTree() {
    Json objects = Json::array();
    for (const Handle<Object>& object : allActiveObjects()) {
        objects.push_back(describe(*object));
    }
    return {{"scene", activeSceneName()}, {"timeScale", timeScale()}, {"objects", std::move(objects)}};
}

} // namespace zestivo
