/*
 * Breaks a text into lines, shrinks it until it fits its box and places each line about the box's
 * middle. Line widths stay in ems while sizes are tried, and layOutText() turns them into box
 * units at the end. Measuring is left to the function passed in.
 */
#include "platform/video/text_layout.h"

#include <algorithm>
#include <limits>

namespace zestivo {
namespace {

using Line = TextLayout::Line;

constexpr float kLinePitchEms = 1.2f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestScale = 0.2f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// Breaks at every "\n", and between words where a line would be wider than `maxEms`. Widths are in ems.
std::vector<Line> breakLines(std::string_view text, float maxEms, const WidthInEms& widthOf) {
    const std::string_view breaks = maxEms == kUnlimited ? "\n" : " \n";
    std::vector<Line> lines{{}};
    // Runs up to and including the text's end, so that an empty text or a break at the end is
    // handled too. "a b\\nc" with room enough gives bytes 0 to 3 and 4 to 5.
    for (std::size_t word = 0; word <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(breaks, word), text.size());
        float width = widthOf(text.substr(lines.back().begin, end - lines.back().begin));
        // A word moves down only if its line already holds something. One too wide for any line
        // thus stays whole, and the scale has to make it fit.
        if (width > maxEms && end > word && lines.back().end > lines.back().begin) {
            lines.push_back({.begin = word});
            width = widthOf(text.substr(word, end - word));
        }
        // Empty words, from doubled or trailing spaces, do not lengthen the line.
        if (end > word) {
            lines.back().end = end;
            lines.back().width = width;
        }
        word = end + 1;
        if (end < text.size() && text[end] == '\n') {
            lines.push_back({.begin = word, .end = word});
        }
    }
    return lines;
}

/// The largest scale, up to 1, at which these lines fit. A side of no length is no limit.
float scaleToFit(const std::vector<Line>& lines, const TextStyle& style, Vec2 box) {
    const float width = std::ranges::max(lines, {}, &Line::width).width * style.size + 2 * style.outline;
    const float height = (1 + static_cast<float>(lines.size() - 1) * kLinePitchEms) * style.size;
    // Zero width divides to infinity, and the 1 wins.
    return std::min({1.f, box.x > 0 ? box.x / width : 1, box.y > 0 ? box.y / height : 1});
}

/// Smaller letters break differently, so the sizes are tried in turn.
TextLayout fitLines(std::string_view text, const TextStyle& style, Vec2 box, const WidthInEms& widthOf) {
    const bool wraps = style.wraps && box.x > 0;
    for (float scale = 1;; scale *= kShrinkStep) {
        const float maxEms = wraps ? (box.x / scale - 2 * style.outline) / style.size : kUnlimited;
        std::vector<Line> lines = breakLines(text, maxEms, widthOf);
        const float fitting = scaleToFit(lines, style, box);
        // Stops once the fitting scale is no worse than the next one to be tried: 0.97 is taken at
        // scale 1, as the next is 0.96. The lower bound ends the search after 41 tries at most,
        // and `fitting` still fits these lines to the box.
        if (!wraps || fitting >= scale * kShrinkStep || scale < kSmallestScale) {
            return {.lines = std::move(lines), .scale = fitting};
        }
    }
}

float leftOf(float width, Align align, float room) {
    if (align == Align::Centre) {
        return -width / 2;
    }
    // In a room of 100, a line of 30 starts at -50, -15 or 20 for left, centre and right.
    return align == Align::Left ? -room / 2 : room / 2 - width;
}

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box, const WidthInEms& widthOf) {
    TextLayout layout = fitLines(text, style, box, widthOf);
    const float em = style.size * layout.scale;
    const float room = box.x - 2 * style.outline * layout.scale;
    // Centres the block on 0: three lines with an em of 10 stand at -12, 0 and 12.
    float middle = -static_cast<float>(layout.lines.size() - 1) * kLinePitchEms * em / 2;
    for (Line& line : layout.lines) {
        // From ems to box units, which leftOf() expects.
        line.width *= em;
        line.left = leftOf(line.width, style.align, room);
        line.middle = middle;
        middle += kLinePitchEms * em;
    }
    return layout;
}

} // namespace zestivo
