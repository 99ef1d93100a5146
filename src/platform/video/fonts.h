#pragma once

#include <SDL_ttf.h>

#include <compare>
#include <map>
#include <string>

#include "engine/display/text_style.h"
#include "platform/video/bitmap.h"

namespace zestivo {

class AssetFolder;

/// The game's typefaces: it measures lines and turns them into pixels.
class Fonts {
public:
    /// A font at one size, in pixels. With an outline it gives only the outline.
    struct Face {
        Font font;
        int em;
        int outline = 0;

        auto operator<=>(const Face&) const = default;
    };

    explicit Fonts(const AssetFolder& assets);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    float widthInEms(Font font, const std::string& line);
    float capHeightInEms(Font font);
    /// Pixels from the top of a rendered line down to its baseline, without the outline.
    int ascent(Font font, int em);
    /// An outline makes it larger by its width on every side.
    Bitmap render(const Face& face, const std::string& line, Color color);

private:
    TTF_Font* open(const Face& face);

    const AssetFolder& assets_;
    std::map<Face, Owned<TTF_Font, TTF_CloseFont>> open_;
};

} // namespace zestivo
