#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/text_style.h"

namespace zestivo {

/// Where the lines of a text stand, in the units of its box, from the box's middle with y down.
struct TextLayout {
    struct Line {
        /// Its bytes in the text.
        std::size_t begin = 0;
        std::size_t end = 0;
        float left = 0;
        float width = 0;
        /// Halfway up its capital letters.
        float middle = 0;
    };

    std::vector<Line> lines;
    /// How far the style's size and outline had to shrink to fit: 1 for not at all.
    float scale = 1;
};

using WidthInEms = std::function<float(std::string_view)>;

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box, const WidthInEms& widthOf);

} // namespace zestivo
