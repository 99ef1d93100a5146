/*
 * Pins down the order in which scenes, objects, components and routines live through frames.
 * Probes write their callbacks into the fixture's trace while a test steps frames, destroys
 * objects or loads scenes, and the sequence is then compared as a whole. Handles show what has
 * gone, and the routine tests count how far a coroutine got before its object, its handle or the
 * clock stopped it.
 */
#include <algorithm>
#include <utility>

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "probe.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

class SceneTest : public EngineTest {
protected:
    Probe& addProbe(std::string name) { return sceneRoot().addChild(std::move(name)).add<Probe>(trace); }
    Trace takeTrace() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(SceneTest, AnObjectWakesWholeAndOnlyOnceItIsActive) {
    const Handle<Object> parent = build("parent", [&](Object& object) {
        // Already in the parent's first callback the child can be found, so the tree is built
        // completely before anything wakes.
        object.add<Probe>(trace).react = [](std::string_view) { EXPECT_TRUE(findObject("disabled")); };
        object.addChild("disabled").add<Probe>(trace).setEnabled(false);
        Object& hidden = object.addChild("hidden");
        hidden.add<Probe>(trace);
        hidden.setActive(false);
    });
    step();
    EXPECT_EQ(takeTrace(), (Trace{"parent wake", "parent enable", "disabled wake", "parent first"}));

    const Handle<Object> hidden = parent->find("hidden");
    hidden->setActive(true);
    step();
    // Going off and on again repeats disable and enable, but not wake or first.
    hidden->setActive(false);
    hidden->setActive(true);
    step();
    EXPECT_EQ(takeTrace(),
              (Trace{"hidden wake", "hidden enable", "hidden first", "hidden disable", "hidden enable"}));
}

TEST_F(SceneTest, AFrameCallsItsPhasesInOrderAndEachInCreationOrder) {
    Probe& older = addProbe("older");
    Probe& newer = addProbe("newer");
    // Switched off before the first step, older still owes its first-frame callback. That comes
    // after the fixed steps, so older misses the fixed step of the frame in which it returns.
    older.setEnabled(false);
    step();
    older.setEnabled(true);
    older.tracesFrames = newer.tracesFrames = true;
    trace.clear();
    step();
    EXPECT_EQ(trace, (Trace{"newer fixed", "older first", "older frame", "newer frame", "older late",
                            "newer late"}));
}

TEST_F(SceneTest, AStallIsCappedAndFixedStepsFollowGameTime) {
    addProbe("clock").tracesFrames = true;
    engine->frame(0);
    setTimeScale(0.5f);
    // The 5 seconds are cut to 1/3 of a second, which half speed turns into 1/6 of game time,
    // enough for 8 fixed steps.
    engine->frame(5);
    EXPECT_FLOAT_EQ(frameSeconds(Clock::Real), 1.f / 3);
    EXPECT_EQ(std::ranges::count(trace, "clock fixed"), 8);
}

TEST_F(SceneTest, ADestroyedObjectStaysFirstChildUntilTheFrameEndsAndThenEveryHandleIsEmpty) {
    Object& plate = sceneRoot().addChild("plate");
    const Handle<Object> base = plate.addChild("base");
    const Handle<Probe> below = base->addChild("below").add<Probe>(trace);
    // destroy waits for the end of the frame, so base is still child 0 after dish is added.
    base->destroy();
    const Handle<Object> dish = plate.addChild("dish");
    EXPECT_EQ(plate.child(0), base);

    step();
    // A new object may now lie where the old one was; the old handles must stay empty all the
    // same.
    plate.addChild("takes the freed memory");
    EXPECT_EQ(plate.child(0), dish);
    EXPECT_FALSE(base);
    EXPECT_FALSE(below);
    EXPECT_THROW(base->name(), std::logic_error);
    EXPECT_EQ(trace, (Trace{"below wake", "below enable", "below first", "below disable", "below destroy"}));

    dish->destroyAfter(0.5f);
    wait(0.45f);
    EXPECT_TRUE(dish);
    wait(0.1f);
    EXPECT_FALSE(dish);
}

TEST_F(SceneTest, AComponentMayDestroyItsOwnObjectAtOnceInAnyCallback) {
    for (const std::string callback : {"wake", "enable", "first", "fixed", "frame", "late"}) {
        trace.clear();
        const Handle<Object> victim = build("victim", [&](Object& object) {
            object.add<Probe>(trace).react = [&](std::string_view now) {
                if (now == callback) {
                    object.destroyNow();
                }
            };
            // The second probe checks that the engine copes when the first one destroys the object
            // they share. Each probe that woke must also be destroyed, and one that never woke
            // must not.
            object.add<Probe>(trace);
        });
        step(3);
        EXPECT_FALSE(victim) << callback;
        EXPECT_FALSE(findObject("victim")) << callback;
        EXPECT_EQ(std::ranges::count(trace, "victim wake"), std::ranges::count(trace, "victim destroy"));
    }
}

TEST_F(SceneTest, SearchesFindActiveObjectsInCreationOrder) {
    registerTemplate("People/guest", [](Object& object) { object.setTag("customer"); });
    const Handle<Object> first = loadTemplate("People/guest").create();
    const Handle<Object> second = loadTemplate("People/guest").create();
    first->setActive(false);
    EXPECT_EQ(findObject("guest(copy)"), second);
    first->setActive(true);
    EXPECT_EQ(findAllTagged("customer"), (std::vector{first, second}));

    first->setTag("gone");
    second->setName("renamed");
    // A path finds this switched-off child, while a search by its bare name passes over it.
    second->addChild("hat").setActive(false);
    EXPECT_EQ(findTagged("customer"), second);
    EXPECT_TRUE(findObject("renamed/hat"));
    EXPECT_FALSE(findObject("hat"));
    EXPECT_THROW(loadTemplate("People/nobody"), std::runtime_error);
}

TEST_F(SceneTest, ASceneChangeWaitsForTheEndOfTheFrameAndSparesWhatIsKept) {
    registerScene("next", [&](Object& root) { root.addChild("new").add<Probe>(trace); });
    registerScene("extra", [](Object& root) { root.addChild("added"); });
    const Handle<Object> kept = sceneRoot().addChild("kept");
    keepAcrossScenes(*kept);
    Probe& old = addProbe("old");
    // Lets the scene clock run, so that its 0 after the change means something.
    wait(1);
    old.tracesFrames = true;
    // Asks for both scenes in the middle of a frame: old still gets its late callback and is
    // destroyed before new wakes.
    old.react = [](std::string_view callback) {
        if (callback == "frame") {
            loadScene(0);
            loadSceneAdditive("extra");
        }
    };
    trace.clear();
    engine->frame(0);
    EXPECT_EQ(trace,
              (Trace{"old frame", "old late", "old disable", "old destroy", "new wake", "new enable"}));
    EXPECT_EQ(activeSceneName(), "next");
    EXPECT_EQ(sceneSeconds(), 0);
    EXPECT_TRUE(kept && findObject("added"));

    // The held load gets ready without replacing anything; the switch comes with the first frame
    // after allowActivation.
    const HeldSceneLoad held("next");
    step(5);
    EXPECT_EQ(held.progress(), HeldSceneLoad::kReady);
    EXPECT_TRUE(findObject("added"));
    held.allowActivation();
    step();
    EXPECT_FALSE(findObject("added"));
    EXPECT_THROW(loadScene("nowhere"), std::runtime_error);
}

TEST_F(SceneTest, ANewRunStartsClassWideStateAndChanceAfresh) {
    static RunLocal<int> score{90};
    static Published<Object> published;
    score += 5;
    published = sceneRoot().addChild("manager");
    const int firstDraw = randomInt(0, 1'000'000);
    setTimeScale(0);

    restart();
    EXPECT_EQ(*score, 90);
    EXPECT_FALSE(published);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(randomInt(0, 1'000'000), firstDraw);
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPlacement) {
    Object& slot = sceneRoot().addChild("slot", {3, -2, 1});
    // Right angles let the item make up for the slot's uneven scale exactly. Its world turn of 90,
    // 180, 0 less the slot's 180 leaves 90, 0, 0.
    slot.setLocalAngles({0, 180, 0});
    slot.localScale = {2, 4, 8};
    Object& item = sceneRoot().addChild("item", {1, 2, 0});
    item.setAngles({90, 180, 0});
    item.localScale = {0.1f, 0.2f, 0.3f};
    const Space before = item.worldSpace();

    item.setParent(slot);
    const Space after = item.worldSpace();
    EXPECT_LT(distance(item.localAngles(), {90, 0, 0}), 0.01f);
    for (const auto axis : {&Space::x, &Space::y, &Space::z, &Space::origin}) {
        EXPECT_LT(distance(before.*axis, after.*axis), 1e-5f);
    }
    EXPECT_THROW(slot.setParent(item), std::logic_error);
}

// Routines

Routine countSeconds(int& count) {
    // Counts at once and then each second, so an undisturbed run of 2 seconds gives 3.
    for (;;) {
        ++count;
        co_await waitSeconds(1);
    }
}

TEST_F(SceneTest, ARoutineEndsWithItsObjectButNotWithItsComponent) {
    struct Case {
        const char* what;
        std::function<void(Component&, RoutineHandle)> act;
        int count;
    };
    const Case cases[] = {
        {"disabled", [](Component& owner, RoutineHandle) { owner.setEnabled(false); }, 3},
        {"stopped", [](Component&, RoutineHandle routine) { routine.stop(); }, 1},
        {"all stopped", [](Component& owner, RoutineHandle) { owner.stopAllRoutines(); }, 1},
        {"destroyed", [](Component& owner, RoutineHandle) { owner.object().destroy(); }, 1},
        {"off and on again",
         [](Component& owner, RoutineHandle) {
             // Switching the object off ends the routine for good; switching it on does not bring
             // it back.
             owner.object().setActive(false);
             owner.object().setActive(true);
         },
         1},
    };
    for (const Case& one : cases) {
        int count = 0;
        Probe& owner = addProbe("owner");
        RoutineHandle routine = owner.start(countSeconds(count));
        one.act(owner, routine);
        wait(2);
        EXPECT_EQ(count, one.count) << one.what;
        EXPECT_EQ(routine.isRunning(), one.count > 1) << one.what;
        // The routine of a merely disabled component still runs and holds a reference to this
        // turn's count, so it must stop before that goes.
        routine.stop();
    }
}

Routine destroyOwnObject(Component& owner, Trace& trace) {
    co_await nextFrame();
    owner.object().destroyNow();
    // Assigning the trace drops the probe's own entries, so only what the routines do from here is
    // compared.
    trace = {owner.object().name() + " ran on"};
    co_await nextFrame();
    trace.push_back("went past its wait");
}

Routine awaitAnother(Component& owner, Trace& trace) {
    // The awaiting routine ends along with the one it awaits and never reaches its next line.
    co_await destroyOwnObject(owner, trace);
    trace.push_back("caller went on");
}

TEST_F(SceneTest, ARoutineThatDestroysItsObjectRunsOnToItsNextWait) {
    Probe& owner = addProbe("owner");
    owner.start(awaitAnother(owner, trace));
    step(4);
    EXPECT_EQ(trace, Trace{"owner ran on"});
}

Routine pause(float seconds) {
    co_await waitSeconds(seconds);
}

// At 60 frames a second the waits end on these frames: end of frame 1, then 2 after zero seconds,
// 20 after 0.3 (18 frames), 50 after 0.5 real seconds (30 frames) and 60 once released. The last
// wait runs on game time, which stands still, so no sixth entry comes.
Routine waitEveryWay(std::vector<long>& frames, const bool& released) {
    co_await endOfFrame();
    frames.push_back(frameNumber());
    co_await waitSeconds(0);
    frames.push_back(frameNumber());
    co_await pause(0.3f);
    frames.push_back(frameNumber());
    setTimeScale(0);
    co_await waitRealSeconds(0.5f);
    frames.push_back(frameNumber());
    co_await waitUntil([&released] { return released; });
    frames.push_back(frameNumber());
    co_await waitSeconds(0.01f);
    frames.push_back(frameNumber());
}

TEST_F(SceneTest, WaitsLastWholeFramesAndGameTimeStandsStillInAPause) {
    std::vector<long> frames;
    bool released = false;
    addProbe("owner").start(waitEveryWay(frames, released));
    step(59);
    released = true;
    step(60);
    EXPECT_EQ(frames, (std::vector<long>{1, 2, 20, 50, 60}));
}

} // namespace
} // namespace zestivo
