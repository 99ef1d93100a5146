/*
 * Drives a simulated pointer and checks who gets it: widgets on the canvas come before colliders
 * in the kitchen, and among colliders the nearest wins. Presses, moves and wheel turns go in
 * through the engine and take effect as frames are stepped. Stations and buttons write into one
 * shared trace, which a test compares or takes empty before its next act.
 */
#include "engine/input/input.h"

#include "engine/input/collider.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "probe.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

// The middle of the screen, where an object at the origin and a widget at the centre of its canvas
// both lie.
constexpr Vec2 kMiddle{667, 375};
constexpr Vec2 kCorner{10, 10};

class InputTest : public EngineTest {
protected:
    Object& addStation(std::string name, float depth) {
        Object& station = sceneRoot().addChild(std::move(name), {0, 0, depth});
        station.add<Collider>(Vec2(2));
        station.add<Probe>(trace);
        // One frame passes and the trace is cleared, so that waking and enabling do not show up
        // among the taps.
        step();
        trace.clear();
        return station;
    }

    Button& addButton(Object& parent, const std::string& name, Vec2 at = Vec2(0)) {
        Object& object = parent.addChild(name, {at, 0});
        object.add<Widget>(Vec2(80));
        Button& button = object.add<Button>();
        button.onClick = [this, name] { trace.push_back(name + " click"); };
        return button;
    }

    Trace takeTrace() { return std::exchange(trace, {}); }

    Trace trace;
    Object& canvas = addCanvas(sceneRoot(), "Canvas");
};

TEST_F(InputTest, TheNearestColliderGetsTheTapAndTheReleaseOnlyOverItself) {
    Object& near = addStation("near", -1);
    addStation("far", 1);
    tapAt(kMiddle);
    EXPECT_EQ(takeTrace(), (Trace{"near tap", "near release"}));

    // With its collider off, near no longer shields far. Far gets the tap but no release, because
    // the pointer is let go in the corner.
    near.get<Collider>()->setEnabled(false);
    pressAt(kMiddle);
    dragTo(kCorner);
    release();
    EXPECT_EQ(takeTrace(), Trace{"far tap"});
}

TEST_F(InputTest, PressesInsideOneFrameAreAllSeenAsButtonAndAsTouch) {
    addStation("station", 0);
    // Four events arrive with no frame between them. Each step hands out one, in order, and the
    // fifth finds nothing new and reports Still.
    engine->pointerDown(kMiddle);
    engine->pointerMove(kMiddle + 20.f);
    engine->pointerUp();
    engine->pointerDown(kMiddle);
    for (const TouchPhase phase :
         {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Still}) {
        step();
        EXPECT_EQ(pointer().touch().value().phase, phase);
        EXPECT_EQ(pointer().isHeld, phase != TouchPhase::Ended);
    }
    EXPECT_EQ(trace, (Trace{"station tap", "station release", "station tap"}));
}

TEST_F(InputTest, WidgetsComeBeforeTheKitchenAndOnlyAMarkerLetsAPressThrough) {
    addStation("station", 0);
    Button& button = addButton(canvas, "button");
    tapAt(kMiddle);
    EXPECT_EQ(takeTrace(), Trace{"button click"});

    button.setInteractable(false);
    pressAt(kMiddle);
    EXPECT_TRUE(pointer().isOnWidget);
    release();
    EXPECT_EQ(takeTrace(), Trace{});

    button.setInteractable(true);
    button.clicksOnPress = true;
    button.object().get<Widget>()->pointerRole = PointerRole::TakesAndPassesOn;
    tapAt(kMiddle);
    EXPECT_EQ(takeTrace(), (Trace{"button click", "station tap", "station release"}));
}

TEST_F(InputTest, AButtonDoesNotClickWhenLetGoElsewhereOrUnderANewPopup) {
    addButton(canvas, "button");
    pressAt(kMiddle);
    dragTo(kCorner);
    release();

    pressAt(kMiddle);
    // The backdrop appears while the button is held, so the release lands on it and the click is
    // dropped.
    canvas.addChild("backdrop").add<Widget>(kCanvasSize).pointerRole = PointerRole::Takes;
    release();
    EXPECT_EQ(trace, Trace{});
}

TEST_F(InputTest, AButtonSpringsBackAsItClicksAndOneSwitchedOffShakesAndIsHeardRefusing) {
    Button& button = addButton(canvas, "button");
    button.pressSound = loadSound("click");
    button.refusalSound = loadSound("refuse");
    const Object& object = button.object();
    tapAt(kMiddle);
    step();
    EXPECT_NE(object.localScale, Vec3(1));
    EXPECT_EQ(speaker.played, std::vector<std::string>{"click"});
    wait(1);
    EXPECT_EQ(object.localScale, Vec3(1));

    button.setInteractable(false);
    tapAt(kMiddle);
    EXPECT_NE(object.localAngles(), Vec3(0));
    EXPECT_EQ(speaker.played, (std::vector<std::string>{"click", "refuse"}));
    EXPECT_EQ(takeTrace(), Trace{"button click"});
}

TEST_F(InputTest, AScrollViewTakesDragsFromItsButtonsAndHidesThoseOutsideIt) {
    Object& window = canvas.addChild("list");
    window.add<Widget>(Vec2(200));
    ScrollView& view = window.add<ScrollView>();
    view.content = window.addChild("content");
    view.contentLength = 600;
    // At offset 0 the first button lies in the middle of the 200 high window and the third 200
    // below that, out of sight, so a tap on it does nothing.
    view.setOffset(0);
    addButton(*view.content, "first", {0, -100});
    const Object& third = addButton(*view.content, "third", {0, -300}).object();

    tap(third);
    pressAt(kMiddle);
    // The drag starts on the first button. Of its 25, 5 do not scroll, and the button no longer
    // clicks.
    dragTo(kMiddle + Vec2(0, 25));
    EXPECT_FLOAT_EQ(view.offset(), 20);
    release();
    EXPECT_EQ(trace, Trace{});

    engine->wheel(-3);
    step();
    tap(third);
    EXPECT_EQ(trace, Trace{"third click"});
    engine->wheel(-100);
    step();
    // The wheel can't go past the end: 600 of content less 200 of window leaves 400.
    EXPECT_EQ(view.offset(), 400);
}

} // namespace
} // namespace zestivo
