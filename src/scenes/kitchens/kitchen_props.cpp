/*
 * Turns a layout's picture pixels into placed objects, colliders, timer rings and particle styles
 * for the station builders. Stations go into the world through stationPosition, while rings go
 * onto the canvas through pictureToCanvas, so the two hang under different parents and are not
 * moved or hidden together.
 */
#include "scenes/kitchens/kitchen_props.h"

#include <fmt/core.h>

#include "engine/input/collider.h"
#include "level/serving/timer_ring.h"
#include "scenes/kit/widgets.h"

namespace zestivo {
namespace {

/// Stations lie between this depth, at the top of the picture, and 0 at its bottom.
constexpr float kDeepestStation = 0.08f;

} // namespace

// Sprite names are the sheet, a slash and the id, so "bin" on the sheet "fish" loads "fish/bin".
Sprite spriteOf(const KitchenLayout& layout, std::string_view id) {
    return loadSprite(fmt::format("{}/{}", layout.sheet, id));
}

Vec3 stationPosition(Vec2 at) {
    // At the top edge y is 0 and the depth 0.08, halfway down it is 0.04, and at the bottom edge
    // 0. Where sprites overlap, the lower station therefore covers the upper one.
    return pictureToWorld(at, kDeepestStation * (1 - at.y / kPictureHeight));
}

Vec2 worldOffset(Vec2 pixels) {
    return worldSize({pixels.x, -pixels.y});
}

Vec2 worldSize(Vec2 pixels) {
    return pixels / kPixelsPerUnit;
}

Object& addProp(Object& parent, std::string name, Sprite sprite, Vec2 at) {
    Object& prop = parent.addChild(std::move(name), stationPosition(at));
    prop.add<SpriteRenderer>(sprite);
    return prop;
}

Object& addTappable(Object& parent, std::string name, Sprite sprite, const Place& place) {
    Object& prop = addProp(parent, std::move(name), sprite, place.at);
    prop.add<Collider>(worldSize(place.tap));
    return prop;
}

MeshRenderer& addPictureMesh(Object& object, Sprite sprite, float scale) {
    object.localScale = MeshRenderer::naturalScale(sprite) * scale;
    object.setAngles(MeshRenderer::kUpright);
    return object.add<MeshRenderer>(sprite);
}

AudioSource& addSound(Object& object, std::string_view path) {
    return object.add<AudioSource>(loadSound(path));
}

Image& addTimerRing(const Kitchen& kitchen, std::string name, Vec2 at, Color color) {
    Object& ring = addHidden(kitchen.timers, std::move(name), pictureToCanvas(at));
    // The name matters: addProgressRing finds this child by it.
    addImage(ring, "Outline", "level/ring-back").object().setActive(false);
    Image& fill = addImage(ring, "Fill", "level/ring-fill");
    fill.color = color;
    fill.fillStyle = FillStyle::Radial;
    fill.setFill(0);
    return fill;
}

TimerRing addProgressRing(const Kitchen& kitchen, std::string name, Vec2 at) {
    Image& fill = addTimerRing(kitchen, std::move(name), at, look::kGreen);
    // Only the fill comes back from addTimerRing, so the ring is reached as its parent. It was
    // made hidden and is switched on here.
    Object& ring = *fill.object().parent();
    ring.setActive(true);
    return {fill, ring.find("Outline")};
}

ParticleStyle steam() {
    return {.sprite = loadSprite("level/steam"),
            .perSecond = 3,
            .lifeSeconds = 1.2f,
            .birthArea = {46, 8},
            .velocity = {0, 42},
            .velocitySpread = {8, 8},
            .startScale = 0.5f,
            .endScale = 1.1f};
}

ParticleStyle smoke() {
    return {.sprite = loadSprite("level/smoke"),
            .perSecond = 6,
            .lifeSeconds = 1.4f,
            .birthArea = {40, 8},
            .velocity = {0, 56},
            .velocitySpread = {14, 10},
            .startScale = 0.5f,
            .endScale = 1.4f,
            .spin = 60};
}

} // namespace zestivo
