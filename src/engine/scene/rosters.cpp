/*
 * Gives components their callbacks in creation order, which is the order of their serial numbers.
 * A newly enabled component waits in firstFrame_; its first frame files it in all three per-step
 * rosters, and it leaves one of them once the base version of that callback sets declined_. A
 * disabled component keeps its places and is passed over. Taps go to the components of one object,
 * and app events to those running on active objects.
 */
#include "engine/scene/rosters.h"

#include <algorithm>

#include "engine/scene/search.h"

namespace zestivo {
namespace {

RunLocal<Rosters> current;

bool isGone(const Handle<Component>& component) {
    return !component;
}

template <class Action>
void forEachRunningComponent(Action action) {
    // Collected in full before the first call, so that a callback may create or destroy objects
    // without upsetting the walk.
    std::vector<Handle<Component>> components;
    for (const Handle<Object>& object : allActiveObjects()) {
        std::ranges::copy(object->components(), std::back_inserter(components));
    }
    sortByCreation(components);
    for (const Handle<Component>& component : components) {
        if (component && component->isRunning()) {
            action(*component);
        }
    }
}

} // namespace

Rosters& rosters() {
    return *current;
}

void sortByCreation(std::vector<Handle<Component>>& components) {
    std::erase_if(components, isGone);
    std::ranges::sort(components, {}, [](const Handle<Component>& component) { return component->serial(); });
}

void Rosters::callFirstFrame() {
    // A first-frame callback may enable further components, whose turn comes in this same frame.
    while (!firstFrame_.empty()) {
        // Emptied before the calls, so that components enabled by them join a fresh list and do
        // not change the one being walked.
        Roster due = std::exchange(firstFrame_, {});
        sortByCreation(due);
        for (const Handle<Component>& component : due) {
            if (component) {
                giveFirstFrame(*component);
            }
        }
    }
}

void Rosters::giveFirstFrame(Component& component) {
    // One that was disabled before its turn is dropped; hadFirstFrame_ is still false, so enabling
    // it queues it again. Duplicates and those already served by callOn() also stop here.
    if (!component.running_ || component.hadFirstFrame_) {
        return;
    }
    component.hadFirstFrame_ = true;
    const auto isOlder = [&](const Handle<Component>& other) {
        return other && other->serial() < component.serial();
    };
    for (Roster* roster : {&fixedStep_, &frame_, &lateFrame_}) {
        const auto lastOlder = std::find_if(roster->rbegin(), roster->rend(), isOlder);
        // base() is the place just after the youngest older component: with 2, 5, 9 in the roster,
        // 7 goes in before 9. If none is older, it is the beginning.
        roster->insert(lastOlder.base(), component);
    }
    component.onFirstFrame();
}

void Rosters::call(Roster& roster, Callback callback) {
    // Components join a roster only with their first frame, which never comes inside this loop.
    for (Handle<Component>& entry : roster) {
        Component* component = entry.get();
        if (component && component->running_) {
            // Cleared for each call, so that the flag speaks only for the component just called.
            declined_ = false;
            (component->*callback)();
            if (declined_) {
                // Only emptied here and erased after the loop, as erasing now would shift the
                // entries still to come.
                entry = nullptr;
            }
        }
    }
    std::erase_if(roster, isGone);
}

void Rosters::callOn(Object& object, Callback callback) {
    for (const Handle<Component>& component : object.components()) {
        // One that was enabled late in the last frame must not be tapped before it has set itself up.
        if (component) {
            giveFirstFrame(*component);
        }
        // Tested again because onFirstFrame() may have disabled or destroyed the component.
        if (component && component->running_) {
            (component.get()->*callback)();
        }
    }
}

void Rosters::callAppFocus(bool focused) {
    forEachRunningComponent([focused](Component& component) { component.onAppFocus(focused); });
}

void Rosters::callAppPause(bool paused) {
    forEachRunningComponent([paused](Component& component) { component.onAppPause(paused); });
}

void Rosters::callAppQuit() {
    forEachRunningComponent([](Component& component) { component.onAppQuit(); });
}

} // namespace zestivo
