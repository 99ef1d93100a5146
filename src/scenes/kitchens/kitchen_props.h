#pragma once

#include <string>
#include <string_view>

#include "engine/display/particles.h"
#include "engine/system/audio.h"
#include "scenes/kitchens/kitchen_layout.h"

// What the builders of every kind of station make their objects of. Points are those of the layout.

namespace zestivo {

class Image;
class MainGameController;
class TimerRing;

/// A kitchen while it is being built.
struct Kitchen {
    const KitchenLayout& layout;
    /// The parent of its stations.
    Object& stations;
    /// The canvas child "Timers".
    Object& timers;
    MainGameController& controller;
};

// From back to front: the room, the customers at 0.2 and beyond, the counter, fixed furniture, and the
// stations. Whatever flies to a customer or the bin does so at depth 0.
inline constexpr float kRoomDepth = 5;
inline constexpr float kCounterDepth = 0.1f;
inline constexpr float kFurnitureDepth = 0.09f;

/// A sprite of the kitchen's own sheet.
Sprite spriteOf(const KitchenLayout& layout, std::string_view id);

/// Where a station stands in the world; those lower in the picture are a little nearer.
Vec3 stationPosition(Vec2 at);
/// A size or an offset of the layout in world units, with y upwards.
Vec2 worldOffset(Vec2 pixels);
Vec2 worldSize(Vec2 pixels);

/// An object with a sprite renderer. The parent must stand at the world's origin.
Object& addProp(Object& parent, std::string name, Sprite sprite, Vec2 at);
/// The same with a collider.
Object& addTappable(Object& parent, std::string name, Sprite sprite, const Place& place);
/// Makes the object show the sprite upright and at `scale` times its size, on a mesh renderer.
MeshRenderer& addPictureMesh(Object& object, Sprite sprite, float scale = 1);
AudioSource& addSound(Object& object, std::string_view path);

/// A hidden timer ring under "Timers": the object `name` with the children "Outline", the dial, and "Fill".
/// Returns the fill.
Image& addTimerRing(const Kitchen& kitchen, std::string name, Vec2 at, Color color);

/// A green ring that is shown and hidden by the station that it times.
TimerRing addProgressRing(const Kitchen& kitchen, std::string name, Vec2 at);

ParticleStyle steam();
ParticleStyle smoke();

} // namespace zestivo
