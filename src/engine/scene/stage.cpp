/*
 * Holds the object tree and carries out the building and destroying of its objects. One top object
 * has the root of kept objects and the roots of the loaded scenes as its children, so open() has
 * to run before anything that touches the tree. Doomed objects wait in a queue until their time
 * has come, and buried ones keep their memory until they are freed.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace zestivo {

void ObjectIndex::add(const std::string& label, Object& object) {
    if (label.empty()) {
        return;
    }
    std::vector<Object*>& list = lists_[label];
    // The place follows from the serial and not from the time of adding: an object with serial 5
    // that is added to 3 and 9 goes between them.
    list.insert(std::ranges::upper_bound(list, object.serial(), {}, &Object::serial), &object);
}

void ObjectIndex::remove(const std::string& label, Object& object) {
    const auto entry = lists_.find(label);
    if (entry == lists_.end()) {
        return;
    }
    std::erase(entry->second, &object);
    if (entry->second.empty()) {
        lists_.erase(entry);
    }
}

const std::vector<Object*>& ObjectIndex::operator[](std::string_view label) const {
    static const std::vector<Object*> none;
    const auto entry = lists_.find(label);
    return entry == lists_.end() ? none : entry->second;
}

Stage& stage() {
    static Stage instance;
    return instance;
}

void Stage::open() {
    top_.reset(new Object(""));
    top_->active_ = true;
    keptRoot_ = top_->addChild("");
    sceneRoot_ = top_->addChild("");
}

void Stage::close() {
    *this = Stage();
}

void Stage::replaceScenes(const std::string& name, const Builder& builder) {
    unloadScenes();
    build(*top_, name, [&](Object& root) {
        // Set before the builder runs, so that code in it that asks for the scene root gets the
        // new one and not the one just destroyed.
        sceneRoot_ = root;
        builder(root);
    });
}

void Stage::addScene(const std::string& name, const Builder& builder) {
    build(*top_, name, builder);
}

void Stage::unloadScenes() {
    for (const Handle<Object>& root : roots()) {
        // The loop runs over a copy of the list, in which an earlier destruction may have emptied
        // a handle.
        if (root && root != keptRoot_) {
            root->destroyNow();
        }
    }
}

Handle<Object> Stage::build(Object& parent, std::string name, const Builder& builder) {
    Object& object = *parent.children_.emplace_back(new Object(std::move(name)));
    object.parent_ = &parent;
    // Holds the object back while the builder fills it, although it already hangs in the tree;
    // refreshActivity() then applies its real state once.
    object.dormant_ = true;
    const Handle<Object> handle = object;
    builder(object);
    object.dormant_ = false;
    object.refreshActivity();
    return handle;
}

void Stage::destroyAt(Object& object, double gameTime) {
    doomed_.push_back({object, gameTime});
}

void Stage::destroyPending() {
    // By index, because a destruction may doom further objects.
    for (std::size_t index = 0; index < doomed_.size(); ++index) {
        // A copy, because a push_back to the queue during the destruction may move its elements.
        const Doomed entry = doomed_[index];
        if (entry.object && entry.gameTime <= runSeconds()) {
            entry.object->destroyNow();
        }
    }
    // Entries whose time is still to come stay; those whose object is gone, by whatever way, are
    // dropped.
    std::erase_if(doomed_, [](const Doomed& entry) { return !entry.object; });
}

void Stage::destroyEverything() {
    replaceScenes("", [](Object&) {});
    for (const Handle<Object>& kept : keptRoot_->children()) {
        if (kept) {
            kept->destroyNow();
        }
    }
}

void Stage::bury(std::unique_ptr<Object> object) {
    buried_.push_back(std::move(object));
}

} // namespace zestivo
