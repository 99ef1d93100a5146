/*
 * Finds the folder of baked assets and maps asset names to files in it. Sprite sizes and sound
 * lengths come from a few bytes at the start of a file, and for tunes also from its end, which go
 * to the header parsers. A sprite, sound or text whose file is absent gives an empty result.
 */
#include "platform/asset_folder.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "platform/file_headers.h"

namespace zestivo {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHeaderBytes = 256;
/// Enough to hold the longest page that an Ogg file can end with.
constexpr std::size_t kOggTailBytes = 65536;

fs::path findAssets() {
    const fs::path beside = executableFolder() / "assets";
    const fs::path installed = executableFolder().parent_path() / "share/zestivo/assets";
    // The folder beside the executable wins when both exist.
    for (const fs::path& candidate : {beside, installed}) {
        if (fs::is_directory(candidate)) {
            return candidate;
        }
    }
    throw std::runtime_error(fmt::format("the game's assets are missing from {}", beside.string()));
}

/// As many of these bytes as the file has.
std::string readBytes(const fs::path& file, std::size_t offset, std::size_t count) {
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(count, '\0');
    stream.seekg(static_cast<std::streamoff>(offset));
    stream.read(bytes.data(), static_cast<std::streamsize>(count));
    // A file that cannot be opened reads as zero bytes, so it ends up as an empty string and the
    // header parsers find nothing in it.
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

std::string readTail(const fs::path& file, std::size_t count) {
    const std::size_t size = fs::file_size(file);
    // For a file shorter than `count` the offset is 0; without the minimum the unsigned
    // subtraction would wrap around.
    return readBytes(file, size - std::min(size, count), count);
}

} // namespace

AssetFolder::AssetFolder() : root_(findAssets()) {}

std::optional<Vec2> AssetFolder::spriteSize(const std::string& path) {
    const std::optional<Vec2> baked = pngSize(readBytes(spriteFile(path), 0, kHeaderBytes));
    // A file of 300 by 200 pixels is a sprite of 150 by 100 in the picture.
    return baked ? std::optional(*baked / kBakedScale) : std::nullopt;
}

std::optional<float> AssetFolder::soundSeconds(const std::string& path) {
    const fs::path file = soundFile(path);
    // Absence is settled first, because readTail() asks for the file's size, which throws when
    // there is no file.
    if (!fs::is_regular_file(file)) {
        return std::nullopt;
    }
    const std::string head = readBytes(file, 0, kHeaderBytes);
    return isTune(path) ? oggSeconds(head, readTail(file, kOggTailBytes)) : wavSeconds(head);
}

std::optional<std::string> AssetFolder::text(const std::string& path) {
    const fs::path file = root_ / path;
    if (!fs::is_regular_file(file)) {
        return std::nullopt;
    }
    return readBytes(file, 0, fs::file_size(file));
}

fs::path AssetFolder::spriteFile(const std::string& path) const {
    return root_ / "art" / (path + ".png");
}

std::optional<fs::path> AssetFolder::smallSpriteFile(const std::string& path) const {
    const fs::path file = spriteFile(path + "@1x");
    return fs::exists(file) ? std::optional(file) : std::nullopt;
}

fs::path AssetFolder::soundFile(const std::string& path) const {
    return root_ / (path + (isTune(path) ? ".ogg" : ".wav"));
}

fs::path AssetFolder::fontFile(const std::string& name) const {
    return root_ / "fonts" / name;
}

bool isTune(const std::string& soundPath) {
    return soundPath.starts_with("music/");
}

fs::path executableFolder() {
    // Linux keeps this link to the running program, so the result does not depend on the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace zestivo
