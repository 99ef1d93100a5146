#include "platform/video/fonts.h"

#include <cmath>

#include "platform/asset_folder.h"

namespace zestivo {
namespace {

/// Lines are measured at one large size, so that they break alike in every window.
constexpr int kMeasuringEm = 200;
/// Each holds a file and the glyphs that it has rendered.
constexpr std::size_t kMaxOpenFaces = 24;

const char* fileOf(Font font) {
    switch (font) {
        case Font::Bold:
            return "Dosis-Bold.otf";
        case Font::Script:
            return "LeckerliOne-Regular.ttf";
        case Font::Heavy:
            break;
    }
    return "Dosis-ExtraBold.otf";
}

Uint8 byteOf(float channel) {
    return static_cast<Uint8>(std::lround(clamp01(channel) * 255));
}

} // namespace

Fonts::Fonts(const AssetFolder& assets) : assets_(assets) {
    if (TTF_Init() != 0) {
        throwSdlError("cannot use fonts");
    }
}

Fonts::~Fonts() {
    open_.clear();
    TTF_Quit();
}

float Fonts::widthInEms(Font font, const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(open({font, kMeasuringEm}), line.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringEm;
}

float Fonts::capHeightInEms(Font font) {
    int top = 0;
    TTF_GlyphMetrics32(open({font, kMeasuringEm}), 'E', nullptr, nullptr, nullptr, &top, nullptr);
    return static_cast<float>(top) / kMeasuringEm;
}

int Fonts::ascent(Font font, int em) {
    return TTF_FontAscent(open({font, em}));
}

Bitmap Fonts::render(const Face& face, const std::string& line, Color color) {
    // SDL_ttf takes an alpha of 0 for opaque.
    const SDL_Color ink{byteOf(color.r), byteOf(color.g), byteOf(color.b),
                        std::max<Uint8>(byteOf(color.a), 1)};
    Surface surface(TTF_RenderUTF8_Blended(open(face), line.c_str(), ink));
    // It also refuses a line without any width.
    return surface ? Bitmap(std::move(surface)) : Bitmap(1, 1);
}

TTF_Font* Fonts::open(const Face& face) {
    if (const auto found = open_.find(face); found != open_.end()) {
        return found->second.get();
    }
    if (open_.size() >= kMaxOpenFaces) {
        open_.clear();
    }
    const std::string file = assets_.fontFile(fileOf(face.font));
    TTF_Font* font = orThrow(TTF_OpenFont(file.c_str(), face.em), "cannot load " + file);
    open_[face].reset(font);
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    TTF_SetFontOutline(font, face.outline);
    return font;
}

} // namespace zestivo
