/*
 * Checks what reaches the player's eyes and ears: the order and corners of drawn sprites, tweens,
 * animator clips and sounds. The fixture draws through a painter that only records, and the tests
 * on motion and sound let frames pass and then read the shared object or the speaker. A stopped
 * game clock shows that a clip can run on real time.
 */
#include "engine/display/painter.h"
#include "engine/display/renderers.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/system/audio.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

/// Notes the order of the sprites and the vertices of the last.
class RecordingPainter final : public Painter {
public:
    std::vector<std::string> sprites;
    std::vector<Vertex> vertices;

    void drawTriangles(Sprite sprite, std::span<const Vertex> drawn) override {
        sprites.push_back(sprite.path());
        vertices.assign(drawn.begin(), drawn.end());
    }
    void drawText(const PaintedText&) override {}
    void setClip(std::optional<Rect>) override {}
};

class PresentationTest : public EngineTest {
protected:
    RecordingPainter draw() {
        RecordingPainter painter;
        engine->draw(painter);
        return painter;
    }

    Object& thing = sceneRoot().addChild("thing");
};

TEST_F(PresentationTest, AMeshInATurnedSlotShowsUprightUnmirroredAndUnstretched) {
    thing.setLocalAngles({0, 180, 0});
    Object& item = thing.addChild("item");
    item.setLocalAngles({90, 0, 0});
    item.localScale =
        MeshRenderer::naturalScale(item.add<MeshRenderer>(loadSprite("egg")).sprite) * Vec3(1, 1, 3);

    for (const Vertex& vertex : draw().vertices) {
        // A square of 100 around the screen's middle at 667, 375: uv 0, 0 lies at 617, 325 and uv
        // 1, 1 at 717, 425.
        const Vec2 expected = Vec2(617, 325) + vertex.uv * 100.f;
        EXPECT_LT(distance({vertex.point, 0}, {expected, 0}), 0.01f);
    }
    // Two triangles make the square; without this count the loop would also pass for an empty
    // drawing.
    EXPECT_EQ(draw().vertices.size(), 6u);
}

TEST_F(PresentationTest, TheWorldIsDrawnFarToNearAndCanvasesOverIt) {
    addCanvas(sceneRoot(), "upper", 1).addChild("").add<Image>(loadSprite("notice"));
    addCanvas(sceneRoot(), "lower").addChild("").add<Image>(loadSprite("bar"));
    // Made first, but at z -1 and therefore drawn over pan and food, which share a depth and keep
    // their order of creation.
    thing.addChild("", {0, 0, -1}).add<SpriteRenderer>(loadSprite("near"));
    thing.addChild("").add<SpriteRenderer>(loadSprite("pan"));
    thing.addChild("").add<SpriteRenderer>(loadSprite("food"));
    thing.addChild("").add<SpriteRenderer>(loadSprite("off")).setEnabled(false);
    EXPECT_EQ(draw().sprites, (std::vector<std::string>{"pan", "food", "near", "bar", "notice"}));
    EXPECT_THROW(loadSprite("art/missing"), std::runtime_error);
}

TEST_F(PresentationTest, APunchAskedForEveryFrameDoesNotDriftAndANewMoveReplacesTheOld) {
    float largest = 0;
    for (int frame = 0; frame < 100; ++frame) {
        punchScale(thing, Vec3(0.2f), 0.5f);
        step();
        // A punch of 0.2 from scale 1 stays under 1.2. If each new one started from the scale
        // already reached, the peak would climb.
        largest = std::max(largest, thing.localScale.x);
    }
    wait(0.5f);
    EXPECT_GT(largest, 1.1f);
    EXPECT_LT(largest, 1.2f);
    EXPECT_EQ(thing.localScale, Vec3(1));

    moveTo(thing, {9, 0, 0}, 2);
    step(5);
    moveTo(thing, {0, 3, 0}, 0.3f);
    wait(0.3f);
    EXPECT_EQ(thing.position(), Vec3(0, 3, 0));
    // The replaced move would have run for 2 seconds, so this outlasts it.
    wait(2);
    EXPECT_EQ(thing.position(), Vec3(0, 3, 0));
}

TEST_F(PresentationTest, AClipPosesRaisesEachEventOnceAndCanBeHeldByOne) {
    int stops = 0;
    Animator& animator = thing.add<Animator>();
    const auto hold = [&] {
        ++stops;
        animator.speed = 0;
    };
    animator.addState("Story", {.seconds = 1,
                                .clock = Clock::Real,
                                .tracks = {{"", Property::X, {{0, 0}, {1, 10, Ease::Linear}}}},
                                .events = {{0.5f, hold}},
                                .next = "Rest"});
    animator.addState("Rest", {}).addTrigger("Again", "Story");
    // With game time stopped, only the clip's real clock can carry x to 5, half of 10, where the
    // event at 0.5 sets the speed to 0.
    setTimeScale(0);
    wait(2);
    EXPECT_NEAR(thing.localPosition.x, 5, 0.2f);

    animator.speed = 1;
    wait(1);
    EXPECT_EQ(thing.localPosition.x, 10);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(animator.state(), "Rest");

    animator.trigger("Again");
    // No frame has passed: the trigger itself puts on the first pose of Story.
    EXPECT_EQ(thing.localPosition.x, 0);
    EXPECT_THROW(animator.play("Unknown"), std::runtime_error);
}

TEST_F(PresentationTest, ASoundPlaysForItsLengthAndALoopUntilItsObjectGoes) {
    AudioSource& source = thing.add<AudioSource>(loadSound("sizzle"));
    source.play();
    wait(0.6f);
    source.pause();
    wait(5);
    source.play();
    // Played time is 0.6 + 0.3 = 0.9, and 0.2 more ends the sound; the 5 seconds of pause do not
    // count.
    wait(0.3f);
    EXPECT_TRUE(source.isPlaying());
    wait(0.2f);
    EXPECT_FALSE(source.isPlaying());

    source.play();
    source.setLoop(true);
    wait(5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(speaker.looping.size(), 1u);
    thing.destroyNow();
    EXPECT_TRUE(speaker.looping.empty());
}

} // namespace
} // namespace zestivo
