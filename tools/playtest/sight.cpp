/*
 * Finds objects in the running game by path or by shown text, and works out whether a press would
 * reach them. Searches start from the active objects and keep those that meet a condition, so the
 * single-object forms give the first match, or null if there is none. For presses, an object is
 * reduced to one point of the picture, and the game's own hit test at that point decides.
 */
#include "playtest/sight.h"

#include <algorithm>

#include "engine/display/renderers.h"
#include "engine/input/collider.h"
#include "engine/scene/search.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

// "Item" matches "Item" and "Item(copy)" but not "Item2": whatever follows the name has to be
// exactly the copy mark.
bool hasName(const Object& object, std::string_view name) {
    const std::string_view own = object.name();
    return own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()) == "(copy)");
}

template <class Condition>
std::vector<Handle<Object>> findAll(const Condition& condition) {
    std::vector<Handle<Object>> objects = allActiveObjects();
    std::erase_if(objects, [&](const Handle<Object>& object) { return !condition(*object); });
    return objects;
}

Handle<Object> firstOf(const std::vector<Handle<Object>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

bool isReachedAt(const Object& object, Vec2 picture) {
    const Handle<Button> button = object.get<Button>();
    const Rect whole{{0, 0}, {kPictureWidth, kPictureHeight}};
    // A button that is switched off may still be hit, and a point outside the picture cannot be
    // pressed at all, so both are ruled out before the hit test.
    if ((button && !button->isInteractable()) || !whole.contains(picture)) {
        return false;
    }
    // A press on a widget without a listener of its own goes to the nearest one above it.
    return std::ranges::any_of(
        objectsReachedAt(pictureToScreen(picture)), [&](const Handle<Object>& reached) {
            const Handle<PointerListener> listener = reached->getInParents<PointerListener>();
            return reached.get() == &object || (listener && &listener->object() == &object);
        });
}

} // namespace

// Works from the last step upwards. For "Pause/Resume" the object has to be named Resume, then its
// parent is asked about "Pause". The path need not start at the root, but no step may be skipped.
bool pathEndsWith(const Object& object, std::string_view pathEnd) {
    const std::size_t slash = pathEnd.rfind('/');
    if (slash == std::string_view::npos) {
        return hasName(object, pathEnd);
    }
    // The parent is checked before it is followed, so a path with more steps than the object has
    // ancestors simply does not match.
    return hasName(object, pathEnd.substr(slash + 1)) && object.parent() &&
           pathEndsWith(*object.parent(), pathEnd.substr(0, slash));
}

std::vector<Handle<Object>> findAllByPath(std::string_view pathEnd) {
    return findAll([&](const Object& object) { return pathEndsWith(object, pathEnd); });
}

Handle<Object> findByPath(std::string_view pathEnd) {
    return firstOf(findAllByPath(pathEnd));
}

std::vector<Handle<Object>> findAllByText(std::string_view text) {
    // An object that shows no text gives an empty optional, which equals no text at all.
    return findAll([&](const Object& object) { return shownText(object) == text; });
}

Handle<Object> findByText(std::string_view text) {
    return firstOf(findAllByText(text));
}

bool isTextShown(std::string_view words) {
    return std::ranges::any_of(allActiveObjects(), [&](const Handle<Object>& object) {
        const std::optional<std::string> text = shownText(*object);
        return text && text->find(words) != std::string::npos;
    });
}

std::optional<std::string> shownText(const Object& object) {
    // A text widget that is not running is passed over, and a running world text on the same
    // object can still answer.
    if (const Handle<Text> widget = object.get<Text>(); widget && widget->isRunning()) {
        return widget->text;
    }
    if (const Handle<WorldText> renderer = object.get<WorldText>(); renderer && renderer->isRunning()) {
        return renderer->text;
    }
    return std::nullopt;
}

Vec2 picturePoint(const Object& object) {
    // On a canvas, positions are already in screen coordinates. Anything else stands in the world
    // and has to be projected first.
    if (object.getInParents<Canvas>()) {
        return screenToPicture(Vec2(object.position()));
    }
    const Handle<Collider> collider = object.get<Collider>();
    return screenToPicture(
        worldToScreen(collider ? Vec3(collider->worldArea().centre(), 0) : object.position()));
}

bool isPressable(const Object& object) {
    // Without one of these the object has no area of its own to press, whatever lies at its point.
    const bool hasArea = object.get<Collider>() || object.get<Widget>() || object.get<PointerListener>();
    return hasArea && isReachedAt(object, picturePoint(object));
}

Handle<Object> pressTarget(Object& object) {
    if (isPressable(object)) {
        return object;
    }
    // Only an ancestor that answers presses counts, and only for a mere part of it: a backdrop or a panel
    // that swallows the press has not done what was meant.
    if (object.get<Collider>() || object.get<PointerListener>()) {
        return {};
    }
    // The object's own point is kept for the ancestor too: the press lands on the label, not in
    // the middle of its button.
    const Vec2 point = picturePoint(object);
    for (Handle<Object> above = object.parent(); above; above = above->parent()) {
        if (above->get<Collider>() || above->get<PointerListener>()) {
            // The nearest ancestor that could answer settles it. If something covers it at this
            // point the search stops, rather than trying one further up.
            return isReachedAt(*above, point) ? above : nullptr;
        }
    }
    return {};
}

} // namespace zestivo
