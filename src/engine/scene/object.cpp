/*
 * Keeps the tree of objects and carries out what follows from a change in it. A new switch, parent
 * or dormancy goes through refreshActivity(), which updates the flags and the stage's name and tag
 * indexes for the subtree before it calls any component. Each object owns its children and
 * components. An object destroyed by destroyNow() gets its last callbacks, is retired with its
 * subtree and then passes to the stage, which takes over ownership.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/scene/rosters.h"
#include "engine/scene/stage.h"

namespace zestivo {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    for (Component* component : components_) {
        delete component;
    }
}

void Object::setName(std::string name) {
    // Only active objects are in the stage's index, so an inactive one has no entry to move. The
    // old name must still be in name_ when the entry is removed.
    if (active_) {
        stage().names.remove(name_, *this);
        stage().names.add(name, *this);
    }
    name_ = std::move(name);
}

void Object::setTag(std::string tag) {
    if (active_) {
        stage().tags.remove(tag_, *this);
        stage().tags.add(tag, *this);
    }
    tag_ = std::move(tag);
}

std::string Object::path() const {
    const Handle<Object> above = parent();
    // The recursion stops below the scene root, so the root's name is left out: for root, Bg,
    // Continue the result is "Bg/Continue".
    return above && above->parent() ? above->path() + "/" + name_ : name_;
}

void Object::setActive(bool active) {
    selfActive_ = active;
    refreshActivity();
}

void Object::refreshActivity() {
    // The whole tree changes first, so that every callback finds the others where they will be.
    std::vector<Handle<Component>> affected;
    spreadActivity(affected);
    sortByCreation(affected);
    for (const Handle<Component>& component : affected) {
        // Tested at each turn, because the callback of an earlier component may have destroyed
        // this one.
        if (component) {
            component->followActivity();
        }
    }
}

void Object::spreadActivity(std::vector<Handle<Component>>& affected) {
    // The parent's flag is already up to date, as the walk goes from the top down. Without a
    // parent an object cannot become active here.
    const bool active = selfActive_ && !dormant_ && parent_ && parent_->active_;
    if (active == active_) {
        // The walk ends where nothing changes. A child that is switched off stays inactive when
        // its parent wakes, and so does everything under it.
        return;
    }
    active_ = active;
    if (active) {
        stage().names.add(name_, *this);
        stage().tags.add(tag_, *this);
    } else {
        stage().names.remove(name_, *this);
        stage().tags.remove(tag_, *this);
        ++deactivations_;
    }
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (const auto& child : children_) {
        child->spreadActivity(affected);
    }
}

void Object::destroy() {
    destroyAfter(0);
}

void Object::destroyAfter(float gameSeconds) {
    stage().destroyAt(*this, runSeconds() + gameSeconds);
}

void Object::destroyNow() {
    // Marked before any callback runs, so that an onDisable() or onDestroy() that destroys the
    // same object again returns here.
    if (std::exchange(dying_, true)) {
        return;
    }
    // Overrides the switch, so setActive(true) from a callback cannot revive the object. The
    // refresh gives every running component of the subtree its onDisable() before the first
    // onDestroy().
    dormant_ = true;
    refreshActivity();
    dismantle();
    // Comes after dismantle(), so that the onDestroy() callbacks run while the tree is whole and
    // its members are not yet retired.
    retireTree();
    stage().bury(leaveParent());
}

void Object::dismantle() {
    // Goes through copies of both lists, since onDestroy() may change the originals. An object's
    // own components come before its children.
    for (const Handle<Component>& component : components()) {
        if (component) {
            component->dismantle();
        }
    }
    for (const Handle<Object>& child : children()) {
        if (child) {
            child->dismantle();
        }
    }
}

void Object::retireTree() {
    // Set on the descendants too, so that setParent() can no longer rescue one of them from the
    // dying tree.
    dying_ = true;
    retire();
    for (Component* component : components_) {
        component->retire();
    }
    for (const auto& child : children_) {
        child->retireTree();
    }
}

Handle<Object> Object::parent() const {
    // The stage's own top, which holds the roots, is nobody's parent as far as the game can see.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void Object::setParent(Object& parent, Keep keep) {
    if (dying_) {
        return;
    }
    for (const Object* ancestor = &parent; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this) {
            throw std::logic_error("cannot put " + name_ + " below itself");
        }
    }
    // Both are taken before the move; afterwards they would be worked out under the new parent.
    const Space world = worldSpace();
    const Vec3 worldDegrees = angles();
    // The object leaves its old list before it is appended. With an unchanged parent it therefore
    // ends up last, which is all that moveToLastSibling() needs.
    parent.children_.push_back(leaveParent());
    parent_ = &parent;
    if (keep == Keep::World) {
        placeInParent(world, worldDegrees);
    }
    refreshActivity();
}

std::unique_ptr<Object> Object::leaveParent() {
    // Needs a parent. Ownership is moved out before the emptied slot is erased, so the object
    // outlives its place in the list.
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::moveToLastSibling() {
    if (parent_) {
        setParent(*parent_, Keep::Local);
    }
}

Object& Object::addChild(std::string name, Vec3 position) {
    Object& child = *children_.emplace_back(new Object(std::move(name)));
    child.parent_ = this;
    child.localPosition = position;
    // A new object starts inactive; this enters it in the stage's indexes if its parent is active.
    child.refreshActivity();
    return child;
}

Handle<Object> Object::child(int index) const {
    return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

std::vector<Handle<Object>> Object::children() const {
    std::vector<Handle<Object>> handles;
    handles.reserve(children_.size());
    for (const auto& child : children_) {
        handles.emplace_back(*child);
    }
    return handles;
}

Handle<Object> Object::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        // Each part of the path is looked up among direct children only. "Bg/Continue" finds the
        // first child named Bg and goes on inside it with "Continue"; a second Bg is not tried.
        if (child->name_ == path.substr(0, slash)) {
            return slash == path.npos ? Handle<Object>(*child) : child->find(path.substr(slash + 1));
        }
    }
    return {};
}

void Object::adopt(Component* component) {
    components_.push_back(component);
    // Must come before followActivity(), which reads the object. Until then object_ is null, and
    // setEnabled() in a constructor only stores the flag.
    component->object_ = this;
    component->followActivity();
}

std::vector<Handle<Component>> Object::components() const {
    return {components_.begin(), components_.end()};
}

} // namespace zestivo
