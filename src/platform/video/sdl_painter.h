#pragma once

#include <vector>

#include "engine/display/painter.h"
#include "platform/video/sprite_textures.h"
#include "platform/video/typesetter.h"

namespace zestivo {

/// Paints the picture into an area of a renderer's target.
class SdlPainter final : public Painter {
public:
    SdlPainter(SDL_Renderer& renderer, const AssetFolder& assets);

    /// Clears the whole target, which leaves bars beside the area.
    void beginPicture(const SDL_Rect& area);
    void endPicture();
    void releaseUnusedTextures() { sprites_.releaseUnused(); }
    int loadedSpriteCount() const { return sprites_.loadedCount(); }

    void drawTriangles(Sprite sprite, std::span<const Vertex> vertices) override;
    void drawText(const PaintedText& text) override;
    void setClip(std::optional<Rect> area) override;

private:
    /// With `snaps` the vertices go onto whole pixels, since a texture that is drawn at its own size would
    /// blur between them.
    void submit(SDL_Texture* texture, std::span<const Vertex> vertices, SDL_BlendMode blend, bool snaps);

    SDL_Renderer& renderer_;
    SpriteTextures sprites_;
    Typesetter typesetter_;
    /// Pixels of the target to one of the picture.
    Vec2 scale_{1};
    std::vector<SDL_Vertex> converted_;
};

} // namespace zestivo
