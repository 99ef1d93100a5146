#include "platform/video/typesetter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/widgets/canvas.h"

namespace zestivo {
namespace {

/// Lines are rendered at twice their size and halved, which places letters and outlines between pixels.
constexpr int kOversampling = 2;
/// Clear pixels round a line, so that its edges stay soft when it is turned or scaled.
constexpr int kMargin = kOversampling;
constexpr float kLargestEmPixels = 400;
constexpr int kPicturesBetweenSweeps = 60;

/// Texts are rendered only at powers of the canvas's scale. Those at rest, in the world or on a canvas, then
/// get their exact size, and one that springs open is not rendered anew in every frame.
float renderingScale(float shownScale) {
    const float steps = std::round(std::log(shownScale) / std::log(kCanvasScale));
    return std::pow(kCanvasScale, std::max(steps, 0.f));
}

int oversampled(float pixels) {
    return static_cast<int>(std::lround(pixels * kOversampling));
}

int wholePixels(int oversampledPixels) {
    return (oversampledPixels + kOversampling - 1) / kOversampling * kOversampling;
}

} // namespace

std::vector<Typesetter::PlacedLine> Typesetter::set(const PaintedText& text, float windowScale) {
    const TextStyle& style = text.style;
    const TextLayout& layout = layoutOf(text);
    const float em = style.size * layout.scale;
    const float pixelsPerUnit =
        std::min(renderingScale(glm::length(text.down)) * windowScale, kLargestEmPixels / em);
    const Ink ink{.face = {.font = style.font,
                           .em = std::max(oversampled(em * pixelsPerUnit), 1),
                           .outline = std::max(oversampled(style.outline * layout.scale * pixelsPerUnit), 0)},
                  .color = style.color,
                  .outlineColor = style.outlineColor};
    // The size is rounded, which must not move a long line off its middle or its right edge.
    const float roundingShare = static_cast<float>(ink.face.em) / (em * pixelsPerUnit * kOversampling) - 1;
    const float shareToTheLeft = style.align == Align::Left ? 0 : style.align == Align::Centre ? 0.5f : 1;

    std::vector<PlacedLine> placed;
    for (const TextLayout::Line& line : layout.lines) {
        if (line.begin >= std::min(line.end, text.text.size())) {
            continue;
        }
        const std::string_view shown = text.text.substr(line.begin, line.end - line.begin);
        const LineImage& image = images_.get(shown, ink, [&] { return render(std::string(shown), ink); });
        const Vec2 start(line.left - line.width * roundingShare * shareToTheLeft, line.middle);
        const Vec2 corner = start - image.origin / pixelsPerUnit;
        placed.push_back({image.texture.get(), {corner, corner + image.size / pixelsPerUnit}});
    }
    return placed;
}

void Typesetter::endPicture() {
    if (++picturesSinceSweep_ >= kPicturesBetweenSweeps) {
        picturesSinceSweep_ = 0;
        layouts_.sweep();
        images_.sweep();
    }
}

const TextLayout& Typesetter::layoutOf(const PaintedText& text) {
    return layouts_.get(text.wholeText, {text.style, text.box}, [&] {
        return layOutText(text.wholeText, text.style, text.box, [&](std::string_view line) {
            return fonts_.widthInEms(text.style.font, std::string(line));
        });
    });
}

Typesetter::LineImage Typesetter::render(const std::string& line, const Ink& ink) {
    const Fonts::Face& face = ink.face;
    const Bitmap letters = fonts_.render({face.font, face.em}, line, ink.color);
    const int inset = kMargin + face.outline;
    Bitmap whole(wholePixels(letters.width() + 2 * inset), wholePixels(letters.height() + 2 * inset));
    if (face.outline > 0) {
        whole.draw(fonts_.render(face, line, ink.outlineColor), kMargin, kMargin);
    }
    whole.draw(letters, inset, inset);

    const Bitmap image = whole.halved();
    const float capHeight = fonts_.capHeightInEms(face.font) * static_cast<float>(face.em);
    const Vec2 baseline(inset, inset + fonts_.ascent(face.font, face.em));
    return {.texture = image.upload(renderer_),
            .size = Vec2(image.width(), image.height()),
            .origin = (baseline - Vec2(0, capHeight / 2)) / float{kOversampling}};
}

} // namespace zestivo
