/*
 * Draws the running canvases back to front, each by walking its tree of objects depth first. A
 * parent is drawn before its children, and each level hands its space, tint and clip down to the
 * next. Canvases join the shared list when they are enabled and leave it when they are disabled;
 * drawing works on a sorted copy of that list.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/display/painter.h"
#include "engine/display/particles.h"
#include "engine/frame_steps.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

constexpr Vec2 kScreenCentre{kPictureWidth / 2, kPictureHeight / 2};

RunLocal<std::vector<Handle<Canvas>>> runningCanvases;

/// What an object on a canvas inherits from those above it.
struct Inherited {
    Space screen{};
    Color tint{};
    std::optional<Rect> clip{};
};

Rect pictureArea(const Widget& widget) {
    const Rect area = widget.screenArea();
    return Rect::around(screenToPicture(area.centre()), area.size());
}

void drawTree(Painter& painter, const Object& object, const Inherited& above) {
    if (!object.isActive() || object.opacity <= 0) {
        return;
    }
    // Opacities multiply on the way down: 0.5 below 0.5 draws at 0.25.
    Inherited own{above.screen * object.localSpace(), above.tint * Color{.a = object.opacity}, above.clip};
    const Handle<Widget> widget = object.get<Widget>();
    const bool isWidget = widget && widget->isRunning();
    if (isWidget) {
        // Only the axes shrink, not the origin, so the widget dips about its own centre and takes
        // its children along. Widget::contains reads the object's own space, so the area that can
        // be pressed stays the same.
        own.screen.x *= widget->lookScale;
        own.screen.y *= widget->lookScale;
        own.tint = own.tint * widget->lookTint;
        widget->draw(painter, own.screen, own.tint * widget->color);
    }
    if (const Handle<ParticleEmitter> emitter = object.get<ParticleEmitter>();
        emitter && emitter->isRunning()) {
        emitter->drawAt(painter, own.screen.origin, own.tint * emitter->color);
    }

    const bool clips = isWidget && widget->clipsChildren;
    if (clips) {
        // Nested clips intersect, so an inner widget cannot show anything that an outer one hides.
        own.clip = above.clip ? above.clip->intersection(pictureArea(*widget)) : pictureArea(*widget);
        painter.setClip(own.clip);
    }
    for (int index = 0; index < object.childCount(); ++index) {
        drawTree(painter, *object.child(index), own);
    }
    // Siblings drawn after this object must have the outer clip back.
    if (clips) {
        painter.setClip(above.clip);
    }
}

} // namespace

void Canvas::onEnable() {
    runningCanvases->push_back(*this);
}

void Canvas::onDisable() {
    std::erase(*runningCanvases, Handle<Canvas>(*this));
}

Object& addCanvas(Object& parent, std::string name, int order) {
    Object& object = parent.addChild(std::move(name), {kScreenCentre, 0});
    object.localScale = Vec3(kCanvasScale);
    object.add<Canvas>().order = order;
    return object;
}

std::vector<Handle<Canvas>> canvases() {
    std::vector<Handle<Canvas>> sorted = *runningCanvases;
    // The serial settles equal orders, which the sort alone would leave in no fixed sequence.
    std::ranges::sort(
        sorted, {}, [](const Handle<Canvas>& canvas) { return std::pair(canvas->order, canvas->serial()); });
    return sorted;
}

Vec2 pictureToCanvas(Vec2 picture) {
    return (pictureToScreen(picture) - kScreenCentre) / kCanvasScale;
}

void steps::drawCanvases(Painter& painter) {
    for (const Handle<Canvas>& canvas : canvases()) {
        // It begins from the parent's space because drawTree applies the canvas object's own local
        // space itself.
        drawTree(painter, canvas->object(), {.screen = canvas->object().parent()->worldSpace()});
    }
}

} // namespace zestivo
