#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zestivo {

/// Knows which components get which of the engine's callbacks, and gives them in creation order.
class Rosters {
public:
    void expectFirstFrame(Component& component) { firstFrame_.push_back(component); }
    /// The component that is being called does not override this callback, and need not be called again.
    void declineCallback() { declined_ = true; }

    void callFirstFrame();
    void callFixedStep() { call(fixedStep_, &Component::onFixedStep); }
    void callFrame() { call(frame_, &Component::onFrame); }
    void callLateFrame() { call(lateFrame_, &Component::onLateFrame); }

    void callTap(Object& object) { callOn(object, &Component::onTap); }
    void callRelease(Object& object) { callOn(object, &Component::onRelease); }

    static void callAppFocus(bool focused);
    static void callAppPause(bool paused);
    static void callAppQuit();

private:
    using Roster = std::vector<Handle<Component>>;
    using Callback = void (Component::*)();

    void call(Roster& roster, Callback callback);
    void callOn(Object& object, Callback callback);
    void giveFirstFrame(Component& component);

    Roster firstFrame_;
    Roster fixedStep_;
    Roster frame_;
    Roster lateFrame_;
    bool declined_ = false;
};

Rosters& rosters();

/// Puts live components into creation order and drops the dead ones.
void sortByCreation(std::vector<Handle<Component>>& components);

} // namespace zestivo
