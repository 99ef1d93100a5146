/*
 * Builds the world map: a sky with drifting clouds, a globe that carries the restaurants, and two
 * arrows. What stands on the ground hangs from the globe on spokes, groups turned about the hub,
 * so a place needs just an angle and a distance, and one rotation of the globe carries ground,
 * props and buildings together. addWorldWheel creates the WorldScrolling component before the
 * globe and the arrows, because it stores handles to them and the arrows' clicks are bound to it.
 */
#include "scenes/start/world_wheel.h"

#include "engine/motion/animator.h"
#include "frontend/world/world_scrolling.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motions.h"
#include "scenes/start/restaurant_looks.h"

namespace zestivo {
namespace {

// Added to a distance from the hub, this gives the height on the upright spoke: the ground line of
// a building comes to y = -748 + 616 = -132.
constexpr Vec2 kHubAt{0, -748};
// Distances from the hub
constexpr float kGroundPicture = 432;
constexpr float kGroundLine = 616;
constexpr float kKeyPill = 552;
constexpr float kTreeFoot = 630;
/// From a building's ground line up to the middle of its picture.
constexpr float kBuildingLift = 156;

constexpr float kTurnDegreesPerSecond = 170;
constexpr Vec2 kRightArrowAt{392, 10};

/// Something that stands beside a restaurant, this many degrees to its right.
struct Prop {
    const char* sprite;
    float degrees;
    /// From the ground up to the middle of its picture.
    float lift = 66;
    float sway = 1.6f;
};

constexpr Prop kProps[]{
    {.sprite = "world/tree-3", .degrees = -61},
    {.sprite = "world/tree-2", .degrees = -55},
    {.sprite = "world/bush", .degrees = -32, .lift = 28, .sway = 0},
    {.sprite = "world/tree-2", .degrees = -18},
    {.sprite = "world/tree-1", .degrees = -24},
    {.sprite = "world/lamp", .degrees = 17, .sway = 0},
    {.sprite = "world/tree-3", .degrees = 24},
    {.sprite = "world/bush", .degrees = 32, .lift = 28, .sway = 0},
    {.sprite = "world/tree-1", .degrees = 55},
};

struct Cloud {
    const char* sprite;
    Vec2 at;
    /// The time that it takes to cross the sky.
    float seconds;
};

constexpr Cloud kClouds[]{
    {.sprite = "world/cloud-3", .at = {266, 68}, .seconds = 150},
    {.sprite = "world/cloud-3", .at = {-560, 96}, .seconds = 130},
    {.sprite = "world/cloud-2", .at = {330, 190}, .seconds = 100},
    {.sprite = "world/cloud-1", .at = {-350, 164}, .seconds = 80},
};
/// Where a cloud is just out of sight.
constexpr float kSkyEdge = 660;

void addDriftingCloud(Object& sky, const Cloud& cloud) {
    // Edge to edge is 1320 units, and the share still ahead gives the time until the cloud leaves.
    // For the first cloud that is 150 * (660 - 266) / 1320, about 44.8 s; the other 105.2 s bring
    // it from the left edge back to 266 at the same speed, so the loop closes without a jump. The
    // starting x must lie between the two edges, or the keys would fall out of order.
    const float leavesAt = cloud.seconds * (kSkyEdge - cloud.at.x) / (2 * kSkyEdge);
    // The return to the left edge has its own Step key a hundredth of a second later, so that the
    // cloud does not sweep back across the sky.
    const Track drift{.property = Property::X,
                      .keys = {{0, cloud.at.x},
                               {leavesAt, kSkyEdge, Ease::Linear},
                               {leavesAt + 0.01f, -kSkyEdge, Ease::Step},
                               {cloud.seconds, cloud.at.x, Ease::Linear}}};
    addImage(sky, "Cloud", cloud.sprite, cloud.at)
        .object()
        .add<Animator>()
        .addState("Drift", {.seconds = cloud.seconds, .loops = true, .tracks = {drift}});
}

/// A group at the hub whose "up" points that many degrees to the right of its parent's.
Object& addSpoke(Object& parent, std::string name, float degrees) {
    Object& spoke = addGroup(parent, std::move(name));
    spoke.setLocalAngles({0, 0, -degrees});
    return spoke;
}

void addProp(Object& holder, const Prop& prop, float swaySeconds) {
    // The sway goes on this group at the ground and not on the picture above it, so that the prop
    // moves about its foot.
    Object& foot = addGroup(addSpoke(holder, "Prop", prop.degrees), "Foot", {0, kTreeFoot});
    addImage(foot, "Picture", prop.sprite, {0, prop.lift});
    if (prop.sway > 0) {
        addSway(foot, prop.sway, swaySeconds);
    }
}

/// Squashes and stretches a building, which grows wider as it gets lower.
Clip squash(std::vector<Keyframe> heights) {
    // Copied before heights is moved into the clip below; the length is read before that move for
    // the same reason.
    std::vector<Keyframe> widths = heights;
    for (Keyframe& key : widths) {
        // A height of 0.93 gives a width of 1 + 0.07 * 0.6 = 1.042, and a stretch to 1.07 narrows
        // the building to 0.958.
        key.value = 1 + (1 - key.value) * 0.6f;
    }
    const float seconds = heights.back().time;
    return {
        .seconds = seconds,
        .tracks = {{"", Property::ScaleY, std::move(heights)}, {"", Property::ScaleX, std::move(widths)}}};
}

void addSpring(Object& building) {
    Clip breathing = squash({{0, 1}, {1.2f, 1.022f}, {2.4f, 1}});
    breathing.loops = true;
    // Starts at 0.95, close to the 0.93 where the press ends, overshoots, and settles at 1, which
    // is also where the resting clip begins.
    Clip bouncing = squash({{0, 0.95f}, {0.12f, 1.07f}, {0.28f, 0.97f}, {0.42f, 1.015f}, {0.55f, 1}});
    bouncing.next = WorldScrolling::kResting;
    building.add<Animator>()
        .addState(WorldScrolling::kResting, std::move(breathing))
        .addState(WorldScrolling::kPressed, squash({{0, 1}, {0.08f, 0.93f, Ease::Out}}))
        .addState(WorldScrolling::kReleased, std::move(bouncing));
}

WorldScrolling::Holder addHolder(Object& globe, int index) {
    Object& holder = addSpoke(globe, "Holder" + std::to_string(index),
                              static_cast<float>(index) * WorldScrolling::kStepDegrees);
    float swaySeconds = 2.6f;
    for (const Prop& prop : kProps) {
        // The period grows before each call, from 2.77 s for the first prop to 4.13 s for the
        // ninth, so that neighbours do not sway in step. Props without sway use up a step too.
        addProp(holder, prop, swaySeconds += 0.17f);
    }
    // Added after the props, so that the building stands in front of them.
    Object& building = addGroup(holder, "Building", {0, kGroundLine});
    addSpring(building);
    Image& picture = addImage(building, "Picture", kRestaurantLooks[index].open, {0, kBuildingLift});
    picture.pointerRole = PointerRole::Takes;
    return {.building = building,
            .picture = picture,
            .keyText = addCounter(holder, "Keys", "icons/key", {6, kKeyPill}, 150)};
}

Object& addArrow(Object& world, std::string name, const char* icon, Vec2 at, Action onClick) {
    Object& arrow = addRoundButton(world, std::move(name), icon, at, std::move(onClick)).object();
    addPulse(arrow, 0.08f, 1.6f);
    return arrow;
}

} // namespace

WorldScrolling& addWorldWheel(Object& world) {
    Object& sky = addImage(world, "Sky", "world/sky").object();
    for (const Cloud& cloud : kClouds) {
        addDriftingCloud(sky, cloud);
    }

    Object& area = addGroup(world, "Wheel");
    // This surface covers the whole canvas and takes presses, so the arrows have to be added after
    // it to lie in front.
    area.add<Widget>(kCanvasSize).pointerRole = PointerRole::Takes;
    WorldScrolling& wheel = area.add<WorldScrolling>();
    wheel.speedMultiplier = kTurnDegreesPerSecond;
    wheel.turnSound = loadSound("sounds/wheel");
    // The index ties a restaurant's two pictures together, and both arrays need room for all of
    // kRestaurantLooks.
    for (std::size_t index = 0; index < kRestaurantLooks.size(); ++index) {
        wheel.unlockedWorlds[index] = loadSprite(kRestaurantLooks[index].open);
        wheel.lockedWorlds[index] = loadSprite(kRestaurantLooks[index].locked);
    }

    // All of the ground comes first, so that no third of it covers what stands on another.
    Object& globe = addGroup(area, "Globe", kHubAt);
    wheel.wGlobTrans = globe;
    for (float degrees = 0; degrees < 360; degrees += WorldScrolling::kStepDegrees) {
        addImage(addSpoke(globe, "Ground", degrees), "Picture", "world/globe-third", {0, kGroundPicture});
    }
    for (int index = 0; index < WorldScrolling::kHolders; ++index) {
        wheel.wIHolder[index] = addHolder(globe, index);
    }

    Object& arrows = addGroup(world, "Arrows");
    wheel.leftBtn = addArrow(arrows, "LeftBtn", "icons/arrow-left", kRightArrowAt * Vec2(-1, 1),
                             callTo(wheel, &WorldScrolling::LeftBtnPressed));
    wheel.rightBtn = addArrow(arrows, "RightBtn", "icons/arrow-right", kRightArrowAt,
                              callTo(wheel, &WorldScrolling::RightBtnPressed));
    return wheel;
}

} // namespace zestivo
