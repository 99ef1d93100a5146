#include "scenes/kit/spotlight.h"

#include "scenes/kit/widgets.h"

namespace zestivo {
namespace {

/// The clear part of the hole's picture, as a share of its width.
constexpr float kClearShare = 176.f / 256;
/// Covers the picture from any corner, even at half the scale.
constexpr float kReach = 2 * kCanvasSize.x;

void addShade(Object& spotlight, std::string name, Vec2 at, Vec2 size) {
    Image& shade = addGroup(spotlight, std::move(name), at).add<Image>();
    shade.size = size;
    shade.color = look::kShade;
}

} // namespace

Object& addSpotlight(Object& parent, std::string name, float radius, PointerRole role) {
    const float side = 2 * radius / kClearShare;
    const float whole = side + 2 * kReach;
    Object& spotlight = addGroup(parent, std::move(name));
    spotlight.add<Widget>(Vec2(whole)).pointerRole = role;

    Image& hole = addIcon(spotlight, "Hole", "ui/spotlight", Vec2(0), side);
    hole.color = look::kShade;

    const float away = (side + kReach) / 2;
    addShade(spotlight, "Above", {0, away}, {whole, kReach});
    addShade(spotlight, "Below", {0, -away}, {whole, kReach});
    addShade(spotlight, "Left", {-away, 0}, {kReach, side});
    addShade(spotlight, "Right", {away, 0}, {kReach, side});
    return spotlight;
}

} // namespace zestivo
