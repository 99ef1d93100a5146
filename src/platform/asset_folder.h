#pragma once

#include <filesystem>

#include "engine/platform.h"

namespace zestivo {

/// Sprites are baked at this many times their size in the picture.
inline constexpr float kBakedScale = 2;

/// The baked assets as files. Sizes and lengths are read from headers, so that nothing is decoded before it
/// is seen or heard.
class AssetFolder final : public AssetLibrary {
public:
    /// Those beside the executable, or those that were installed with it; throws when there are neither.
    AssetFolder();
    explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<Vec2> spriteSize(const std::string& path) override;
    std::optional<float> soundSeconds(const std::string& path) override;
    std::optional<std::string> text(const std::string& path) override;

    std::filesystem::path spriteFile(const std::string& path) const;
    /// At half the baked size; only large sprites have one.
    std::optional<std::filesystem::path> smallSpriteFile(const std::string& path) const;
    std::filesystem::path soundFile(const std::string& path) const;
    std::filesystem::path fontFile(const std::string& name) const;

private:
    std::filesystem::path root_;
};

/// Tunes are long and compressed; every other sound is a short WAV file.
bool isTune(const std::string& soundPath);

std::filesystem::path executableFolder();

} // namespace zestivo
