/*
 * Finds objects through the stage's name and tag indexes, which list active objects in creation
 * order, or by a recursive walk down from the scene roots. The indexes hold raw pointers, and
 * callers are given handles made from them.
 */
#include "engine/scene/search.h"

#include "engine/scene/stage.h"

namespace zestivo {
namespace {

void collectActiveBelow(const Object& parent, std::vector<Handle<Object>>& found) {
    for (int index = 0; index < parent.childCount(); ++index) {
        const Handle<Object> child = parent.child(index);
        // Nothing below an inactive child is looked at.
        if (child->isActive()) {
            found.push_back(child);
            collectActiveBelow(*child, found);
        }
    }
}

} // namespace

Handle<Object> findObject(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Object* named : stage().names[path.substr(0, slash)]) {
        // For "Canvas/Timers", an active Canvas that has no Timers is passed over and the next
        // active Canvas is tried.
        if (const auto found =
                slash == path.npos ? Handle<Object>(named) : named->find(path.substr(slash + 1))) {
            return found;
        }
    }
    return {};
}

Handle<Object> findTagged(std::string_view tag) {
    const std::vector<Object*>& tagged = stage().tags[tag];
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Handle<Object>> findAllTagged(std::string_view tag) {
    const std::vector<Object*>& tagged = stage().tags[tag];
    return {tagged.begin(), tagged.end()};
}

int countTagged(std::string_view tag) {
    return static_cast<int>(stage().tags[tag].size());
}

std::vector<Handle<Object>> allActiveObjects() {
    std::vector<Handle<Object>> found;
    for (const Handle<Object>& root : stage().roots()) {
        // Only what lies below a root is reported, not the root itself.
        collectActiveBelow(*root, found);
    }
    return found;
}

} // namespace zestivo
