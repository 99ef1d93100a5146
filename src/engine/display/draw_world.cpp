/*
 * Draws the scene's world renderers from back to front. A walk down from the stage's roots gathers
 * the running renderers with their world space and combined opacity, then one sort over the whole
 * list settles the order, so nesting decides nothing about who covers whom.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/display/renderers.h"
#include "engine/frame_steps.h"
#include "engine/scene/stage.h"
#include "engine/widgets/canvas.h"

namespace zestivo {
namespace {

/// Depths closer together than one part in this many are the same depth, so that rounding decides nothing.
constexpr float kDepthResolution = 1000;

struct Visible {
    const Renderer* renderer;
    Space world;
    float opacity;
    long depth;
};

void collect(const Object& object, const Space& parentSpace, float parentOpacity,
             std::vector<Visible>& visible) {
    const float opacity = parentOpacity * object.opacity;
    // Returning here drops the whole subtree, so children of an inactive, fully transparent or
    // canvas object are not visited either.
    if (!object.isActive() || opacity <= 0 || object.get<Canvas>()) {
        return;
    }
    const Space world = parentSpace * object.localSpace();
    object.forEach<Renderer>([&](const Renderer& renderer) {
        if (renderer.isRunning()) {
            // Rounding to a whole number keeps the sort consistent: z 0.0004 and 0 both become 0
            // and tie, whereas a comparison with a tolerance could contradict itself over three
            // items.
            visible.push_back({&renderer, world, opacity, std::lround(world.origin.z * kDepthResolution)});
        }
    });
    for (int index = 0; index < object.childCount(); ++index) {
        collect(*object.child(index), world, opacity, visible);
    }
}

bool liesBehind(const Visible& one, const Visible& other) {
    // A larger z is farther away and goes first; on a tie the lower serial goes first, so the
    // newer renderer is painted over it.
    return one.depth != other.depth ? one.depth > other.depth
                                    : one.renderer->serial() < other.renderer->serial();
}

} // namespace

void steps::drawWorld(Painter& painter) {
    std::vector<Visible> visible;
    for (const Handle<Object>& root : stage().roots()) {
        collect(*root, Space{}, 1, visible);
    }
    std::ranges::sort(visible, liesBehind);
    for (const Visible& item : visible) {
        // The colour's other channels default to 1, so this multiplies alpha alone.
        item.renderer->draw(painter, item.world, item.renderer->color * Color{.a = item.opacity});
    }
}

} // namespace zestivo
