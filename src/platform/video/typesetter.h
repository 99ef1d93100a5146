#pragma once

#include <vector>

#include "engine/display/painter.h"
#include "platform/video/fonts.h"
#include "platform/video/recent_cache.h"
#include "platform/video/text_layout.h"

namespace zestivo {

/// Turns texts into textures, one a line, that are as fine as the window shows them.
class Typesetter {
public:
    /// A line's texture and where it lies, in the units of the text's box from its middle.
    struct PlacedLine {
        SDL_Texture* texture;
        Rect area;
    };

    Typesetter(SDL_Renderer& renderer, const AssetFolder& assets) : renderer_(renderer), fonts_(assets) {}

    /// `windowScale` is pixels of the window to one of the picture. The textures last until endPicture().
    std::vector<PlacedLine> set(const PaintedText& text, float windowScale);
    void endPicture();

private:
    struct Setting {
        TextStyle style;
        Vec2 box;

        bool operator==(const Setting&) const = default;
    };

    struct Ink {
        Fonts::Face face;
        Color color;
        Color outlineColor;

        bool operator==(const Ink&) const = default;
    };

    struct LineImage {
        Texture texture;
        Vec2 size;
        /// The pixel at which the line begins, halfway up its capitals.
        Vec2 origin;
    };

    const TextLayout& layoutOf(const PaintedText& text);
    LineImage render(const std::string& line, const Ink& ink);

    SDL_Renderer& renderer_;
    Fonts fonts_;
    RecentCache<Setting, TextLayout> layouts_;
    RecentCache<Ink, LineImage> images_;
    int picturesSinceSweep_ = 0;
};

} // namespace zestivo
