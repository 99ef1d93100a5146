/*
 * Holds pictures as 32-bit pixels with alpha in the top byte and does the arithmetic on them. Each
 * way in from a surface or a PNG ends in the converting constructor, which brings the pixels to
 * one format and multiplies them by their alpha. Halving, drawing and uploading rely on both and
 * reach the pixels through row(), or straight through the surface for the upload.
 */
#include "platform/video/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

namespace zestivo {
namespace {

using Pixel = std::uint32_t;

/// The order in which a PNG is decoded on a little-endian machine, which saves a conversion.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ABGR8888;
constexpr int kAlphaShift = 24;
constexpr Pixel kOpaque = 255;

// With every other channel masked out, two channels are worked on at once and have room to overflow.
constexpr Pixel kEvenChannels = 0x00FF00FF;
// Times a number, this puts that number into both channels, as the rounding terms below need.
constexpr Pixel kOneInBoth = 0x00010001;

Pixel even(Pixel pixel) {
    return pixel & kEvenChannels;
}

Pixel odd(Pixel pixel) {
    return even(pixel >> 8);
}

Pixel alphaOf(Pixel pixel) {
    return pixel >> kAlphaShift;
}

/// Every channel times `share` / 255, rounded.
Pixel scaled(Pixel pixel, Pixel share) {
    // Adding 128 and then folding the high byte back in divides by 255 without a division. For a
    // channel of 200 and a share of 128, 25600 + 128 = 25728, whose high byte is 100, and 25828 >>
    // 8 gives 100. The largest sum, 65407, still fits the 16 bits that each channel has.
    const auto scale = [share](Pixel channels) {
        const Pixel product = channels * share + 128 * kOneInBoth;
        return odd(product + odd(product));
    };
    return scale(even(pixel)) | scale(odd(pixel)) << 8;
}

Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    const auto meanOf = [&](auto channels) {
        // Four channels and the 2 for rounding come to 1022 at most, so the lower one cannot reach
        // the upper. The shift does push two bits of the upper one down, and even() clears them.
        return even((channels(a) + channels(b) + channels(c) + channels(d) + 2 * kOneInBoth) >> 2);
    };
    return meanOf([](Pixel pixel) { return even(pixel); }) | meanOf([](Pixel pixel) { return odd(pixel); })
                                                                 << 8;
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : surface_(
          orThrow(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, kFormat), "cannot make a picture")) {}

Bitmap::Bitmap(Surface surface) : surface_(std::move(surface)) {
    if (surface_->format->format != kFormat) {
        surface_.reset(
            orThrow(SDL_ConvertSurfaceFormat(surface_.get(), kFormat, 0), "cannot convert a picture"));
    }
    for (int y = 0; y < height(); ++y) {
        for (Pixel& pixel : row(y)) {
            if (alphaOf(pixel) != kOpaque) {
                // Alpha is set to 255 first, so that scaling turns it back into itself instead of
                // squaring it. Full red at alpha 128 becomes red 128, alpha 128.
                pixel = scaled(pixel | kOpaque << kAlphaShift, alphaOf(pixel));
            }
        }
    }
}

Bitmap Bitmap::load(const std::filesystem::path& png) {
    return Bitmap(Surface(orThrow(IMG_Load(png.c_str()), "cannot load " + png.string())));
}

bool Bitmap::isOpaque() const {
    for (int y = 0; y < height(); ++y) {
        if (std::ranges::any_of(row(y), [](Pixel pixel) { return alphaOf(pixel) != kOpaque; })) {
            return false;
        }
    }
    return true;
}

Bitmap Bitmap::halved() const {
    // Odd sizes round up: a width of 5 gives 3, and the last column is then averaged with itself,
    // as is the last row of an odd height.
    Bitmap half((width() + 1) / 2, (height() + 1) / 2);
    const std::size_t lastColumn = width() - 1;
    for (int y = 0; y < half.height(); ++y) {
        const std::span<const Pixel> upper = row(2 * y);
        const std::span<const Pixel> lower = row(std::min(2 * y + 1, height() - 1));
        const std::span<Pixel> target = half.row(y);
        for (std::size_t x = 0; x < target.size(); ++x) {
            const std::size_t right = std::min(2 * x + 1, lastColumn);
            target[x] = mean(upper[2 * x], upper[right], lower[2 * x], lower[right]);
        }
    }
    return half;
}

void Bitmap::draw(const Bitmap& other, int left, int top) {
    // Only what sticks out at the right or the bottom is cut off. `left` and `top` must not be
    // negative, nor `left` beyond the width.
    for (int y = 0; y < std::min(other.height(), height() - top); ++y) {
        const std::span<const Pixel> source = other.row(y);
        const std::span<Pixel> target = row(top + y).subspan(left);
        for (std::size_t x = 0; x < std::min(source.size(), target.size()); ++x) {
            // No channel can overflow into the next, since a source channel is at most its alpha:
            // 128 at alpha 128 over 255 gives 128 + 127 = 255.
            target[x] = source[x] + scaled(target[x], kOpaque - alphaOf(source[x]));
        }
    }
}

Texture Bitmap::upload(SDL_Renderer& renderer) const {
    Texture texture(
        orThrow(SDL_CreateTexture(&renderer, kFormat, SDL_TEXTUREACCESS_STATIC, width(), height()),
                "cannot make a texture"));
    SDL_UpdateTexture(texture.get(), nullptr, surface_->pixels, surface_->pitch);
    return texture;
}

std::span<Pixel> Bitmap::row(int y) const {
    // The pitch is in bytes and may include padding, so rows are not `width()` pixels apart in
    // general.
    Pixel* first = static_cast<Pixel*>(surface_->pixels) + y * (surface_->pitch / sizeof(Pixel));
    return {first, static_cast<std::size_t>(width())};
}

SDL_BlendMode premultipliedBlend() {
    // The same sum as in draw(): the source is added whole, since its alpha is already multiplied
    // in, to what its alpha leaves of the target.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace zestivo
