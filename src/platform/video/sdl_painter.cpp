/*
 * Turns triangles and texts given in picture units into SDL geometry in target pixels.
 * beginPicture() sets the scale that the drawing and clipping calls use, so it must come first,
 * and endPicture() lets the sprite and text caches drop what they no longer need. Sprites and
 * lines of text both end in submit(), which scales, premultiplies the tints and sets the blend
 * mode. Blending is left out where nothing shows through.
 */
#include "platform/video/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/display/camera.h"
#include "engine/display/plane.h"
#include "engine/widgets/canvas.h"

namespace zestivo {
namespace {

constexpr float kTolerance = 1e-4f;

bool isNear(float value, float target) {
    return std::abs(value - target) < kTolerance;
}

Vec2 nearestPixel(Vec2 point) {
    // Off the half, where many corners lie and where the least error would decide the direction.
    constexpr float kRoundUpFrom = 0.51f;
    // 3.5 becomes ceil(2.99) = 3 and 3.52 becomes ceil(3.01) = 4, so an error round the half
    // changes nothing.
    return glm::ceil(point - kRoundUpFrom);
}

float doubledArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

/// Pixels of the picture to one of the sprite, judged by the first triangle, which in a nine-slice is a
/// corner.
float scaleOf(Sprite sprite, std::span<const Vertex> vertices) {
    // Needs at least three vertices. The root turns a ratio of areas into one of lengths: a
    // sprite's 100 by 100 corner drawn at 200 by 200 gives 40000 / 10000 and so 2. A triangle
    // without area in the sprite counts as unscaled.
    const Vec2 size = sprite.size();
    const float inSprite = doubledArea(vertices[0].uv * size, vertices[1].uv * size, vertices[2].uv * size);
    const float inPicture = doubledArea(vertices[0].point, vertices[1].point, vertices[2].point);
    return inSprite > 0 ? std::sqrt(inPicture / inSprite) : 1;
}

// Looks at the first edge alone, which must run along an axis, so quarter turns pass too. The
// tolerance grows with the edge, and an edge of no length fails.
bool isUpright(std::span<const Vertex> vertices) {
    const Vec2 edge = vertices[1].point - vertices[0].point;
    return std::min(std::abs(edge.x), std::abs(edge.y)) < kTolerance * glm::length(edge);
}

// Alpha goes through the same function as a channel of 1, so no colour can round to more than its
// alpha. White at alpha 0.5 gives 128 in all four.
SDL_Color premultiplied(Color tint) {
    const auto byteOf = [alpha = clamp01(tint.a)](float channel) {
        return static_cast<Uint8>(clamp01(channel) * alpha * 255 + 0.5f);
    };
    return {byteOf(tint.r), byteOf(tint.g), byteOf(tint.b), byteOf(1)};
}

} // namespace

SdlPainter::SdlPainter(SDL_Renderer& renderer, const AssetFolder& assets)
    : renderer_(renderer), sprites_(renderer, assets), typesetter_(renderer, assets) {}

void SdlPainter::beginPicture(const SDL_Rect& area) {
    scale_ = Vec2(area.w, area.h) / Vec2(kPictureWidth, kPictureHeight);
    SDL_RenderSetViewport(&renderer_, &area);
    // A clip from the last picture would otherwise still cut this one.
    setClip(std::nullopt);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
}

void SdlPainter::endPicture() {
    sprites_.endPicture();
    typesetter_.endPicture();
}

void SdlPainter::drawTriangles(Sprite sprite, std::span<const Vertex> vertices) {
    if (vertices.empty()) {
        return;
    }
    // A single translucent vertex makes its whole triangle blend, so all of them must be solid
    // before the target can simply be overwritten.
    const bool isSolid =
        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.tint.a >= 1; });
    if (!sprite) {
        submit(nullptr, vertices, isSolid ? SDL_BLENDMODE_NONE : premultipliedBlend(), false);
        return;
    }
    const float scale = scaleOf(sprite, vertices);
    const SpriteTextures::Choice choice = sprites_.choose(sprite, scale * scale_.y, scale_.y);
    const SDL_BlendMode blend = isSolid && choice.isOpaque ? SDL_BLENDMODE_NONE : premultipliedBlend();
    // Snapping is for sprites at their own size in a window scaled by a whole number. At 1.5 it
    // would shift corners unevenly.
    const bool matchesTexture = isNear(scale, 1) && isNear(scale_.y, std::round(scale_.y));
    submit(choice.texture, vertices, blend, matchesTexture && isUpright(vertices));
}

void SdlPainter::drawText(const PaintedText& text) {
    const float scale = glm::length(text.down);
    // Written as a negation so that NaN is refused as well. The typesetter divides by the size and
    // takes the logarithm of the scale.
    if (text.text.empty() || !(scale * text.style.size > 0)) {
        return;
    }
    const Plane plane{text.centre, text.right, text.down};
    const bool isAtRest = isNear(text.down.x, 0) && (isNear(scale, 1) || isNear(scale, kCanvasScale));
    for (const Typesetter::PlacedLine& line : typesetter_.set(text, scale_.y)) {
        const Vec2 topLeft = plane.point(line.area.min);
        Plane shifted = plane;
        if (isAtRest) {
            // Moves the whole line by what its corner lacks to a pixel: at a scale of 2, 10.2 lies
            // at 20.4, goes to 20 and shifts the line by -0.2. Moving text is left alone, as it
            // would jump from pixel to pixel.
            shifted.centre += nearestPixel(topLeft * scale_) / scale_ - topLeft;
        }
        submit(line.texture, shifted.quad(line.area, text.tint, {Vec2(0), Vec2(1)}), premultipliedBlend(),
               false);
    }
}

void SdlPainter::setClip(std::optional<Rect> area) {
    if (!area) {
        SDL_RenderSetClipRect(&renderer_, nullptr);
        return;
    }
    // Both corners are rounded, not the size, so areas that share an edge still meet without a
    // gap.
    const glm::ivec2 corner(glm::round(area->min * scale_));
    const glm::ivec2 size = glm::ivec2(glm::round(area->max * scale_)) - corner;
    // SDL takes an empty rectangle for no clipping at all.
    constexpr SDL_Rect kOutside{-1, -1, 1, 1};
    const SDL_Rect clip = size.x > 0 && size.y > 0 ? SDL_Rect{corner.x, corner.y, size.x, size.y} : kOutside;
    SDL_RenderSetClipRect(&renderer_, &clip);
}

void SdlPainter::submit(SDL_Texture* texture, std::span<const Vertex> vertices, SDL_BlendMode blend,
                        bool snaps) {
    converted_.clear();
    for (const Vertex& vertex : vertices) {
        const Vec2 point = snaps ? nearestPixel(vertex.point * scale_) : vertex.point * scale_;
        const Vec2 uv = glm::clamp(vertex.uv, 0.f, 1.f);
        converted_.push_back({{point.x, point.y}, premultiplied(vertex.tint), {uv.x, uv.y}});
    }
    // SDL takes the blend mode from the texture, or from the renderer when there is none. It is
    // set each time because the same texture may be drawn both solid and translucent.
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(&renderer_, blend);
    SDL_RenderGeometry(&renderer_, texture, converted_.data(), static_cast<int>(converted_.size()), nullptr,
                       0);
}

} // namespace zestivo
