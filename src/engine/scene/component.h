#pragma once

#include "engine/core/handle.h"
#include "engine/core/run_local.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace zestivo {

/// One behaviour of an object. Subclasses override the callbacks that they need.
/// object() is not there yet inside a constructor; use onWake().
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object, and so getting its callbacks.
    bool isRunning() const { return running_; }

    /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed, and does
    /// not begin on an inactive one.
    RoutineHandle start(Routine routine);
    void stopAllRoutines() { ++routineGeneration_; }
    /// Calls `action` after that much game time, unless the object has been deactivated by then.
    RoutineHandle after(float seconds, std::function<void()> action);

protected:
    Component() = default;

    /// Once, when the object first is active, even if this component is disabled.
    virtual void onWake() {}
    virtual void onEnable() {}
    /// Once, before the first onFrame().
    virtual void onFirstFrame() {}
    // A component that leaves one of these three as it is drops off that roster; overrides must not call
    // them.
    virtual void onFixedStep();
    virtual void onFrame();
    virtual void onLateFrame();
    virtual void onDisable() {}
    /// Only for a component that has woken.
    virtual void onDestroy() {}

    /// A press began on the object's collider.
    virtual void onTap() {}
    /// That press ended over the same collider.
    virtual void onRelease() {}

    virtual void onAppFocus(bool /*focused*/) {}
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppQuit() {}

private:
    friend class Object;
    friend class Rosters;
    friend class RunningRoutine;

    /// Gives the wake, enable or disable callbacks that the present state calls for.
    void followActivity();
    void dismantle();

    Object* object_ = nullptr;
    unsigned routineGeneration_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool hadFirstFrame_ = false;
};

/// The first live copy of a manager stays and a later one destroys its own object. True for the one that
/// stays.
template <class T>
bool keepFirstCopy(Published<T>& instance, T& candidate) {
    if (instance) {
        candidate.object().destroyNow();
        return false;
    }
    instance = candidate;
    return true;
}

} // namespace zestivo
