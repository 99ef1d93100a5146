#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/sdl.h"

namespace zestivo {

/// Pixels in memory. Their colours are multiplied by their alpha, so that no filtering can bring the colour
/// of a clear pixel into an edge as a dark fringe.
class Bitmap {
public:
    /// Clear all over.
    Bitmap(int width, int height);
    /// From a surface with ordinary alpha.
    explicit Bitmap(Surface surface);
    static Bitmap load(const std::filesystem::path& png);

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    bool isOpaque() const;

    /// Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;
    /// Lays `other` over this with its top left at that pixel.
    void draw(const Bitmap& other, int left, int top);
    Texture upload(SDL_Renderer& renderer) const;

private:
    std::span<std::uint32_t> row(int y) const;

    Surface surface_;
};

/// The blend mode for such colours.
SDL_BlendMode premultipliedBlend();

} // namespace zestivo
