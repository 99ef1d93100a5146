#pragma once

#include <string>

#include "engine/display/text_style.h"
#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

class Painter;

/// Draws its object in the world while it is enabled. Nearer objects cover farther ones, and at the same
/// depth newer ones cover older ones.
class Renderer : public Component {
public:
    Color color{};

    /// `tint` is `color` with the opacity of the object and its ancestors.
    virtual void draw(Painter& painter, const Space& world, Color tint) const = 0;
};

/// A renderer of one picture, so that a rule can change a look without knowing which of the two below shows
/// it.
class PictureRenderer : public Renderer {
public:
    explicit PictureRenderer(Sprite initial = {}) : sprite(initial) {}

    Sprite sprite;
};

/// Draws a sprite in the object's xy plane; at scale 1 it is as large as in its sheet.
class SpriteRenderer final : public PictureRenderer {
public:
    using PictureRenderer::PictureRenderer;

    /// Mirrors it, which also undoes the mirroring of an object that stands turned half round.
    bool flipX = false;

    void draw(Painter& painter, const Space& world, Color tint) const override;
};

/// Draws a material on a 10 by 10 square in the object's xz plane, which is upright at the world angles
/// kUpright.
class MeshRenderer final : public PictureRenderer {
public:
    using PictureRenderer::PictureRenderer;

    static constexpr float kSide = 10;
    static constexpr Vec3 kUpright{90, 180, 0};

    /// The scale at which the square is as large as the sprite in its sheet.
    static Vec3 naturalScale(Sprite sprite);

    /// Fits the picture inside the square without stretching it, however unevenly the object is scaled.
    bool keepsProportions = true;

    void draw(Painter& painter, const Space& world, Color tint) const override;
};

/// A text in the object's xy plane. At scale 1 its box and size are in pixels of the picture.
class WorldText final : public Renderer {
public:
    std::string text;
    TextStyle style;
    Vec2 box{300, 80};

    void draw(Painter& painter, const Space& world, Color tint) const override;
};

/// A faint glow that fades out towards `range`. The art carries its own shading, so that is all a light does.
class Light final : public Renderer {
public:
    float range = 10;

    void draw(Painter& painter, const Space& world, Color tint) const override;
};

} // namespace zestivo
