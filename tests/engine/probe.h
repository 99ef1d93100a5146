/*
 * Lets tests check the order of engine callbacks: probes on different objects can share one trace
 * owned by the test, which must outlive them, and each probe can run a test's function from inside
 * a callback.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace zestivo {

using Trace = std::vector<std::string>;

/// Writes each callback that it gets into a trace, as "NAME CALLBACK", and lets a test act inside one.
class Probe final : public Component {
public:
    explicit Probe(Trace& trace) : trace_(trace) {}

    std::function<void(std::string_view callback)> react;
    bool tracesFrames = false;

private:
    void onWake() override { note("wake"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onFixedStep() override { note("fixed", tracesFrames); }
    void onFrame() override { note("frame", tracesFrames); }
    void onLateFrame() override { note("late", tracesFrames); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onTap() override { note("tap"); }
    void onRelease() override { note("release"); }

    // Writes before it reacts, since react may destroy the object whose name is needed. The frame
    // callbacks still reach react when they are not traced.
    void note(const std::string& callback, bool traced = true) {
        if (traced) {
            trace_.push_back(object().name() + " " + callback);
        }
        if (react) {
            react(callback);
        }
    }

    Trace& trace_;
};

} // namespace zestivo
