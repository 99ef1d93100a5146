#pragma once

#include <filesystem>

#include "platform/file_descriptor.h"

namespace zestivo {

/// The folder with the player's files, which no other copy of the game may use while this lives.
class DataFolder {
public:
    /// Makes the folder if the disk allows it. Throws when another copy of the game has it.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    /// The folder itself is locked: that works on a read-only disk, and a crash leaves nothing behind.
    FileDescriptor lock_;
};

/// The user's own folder for this game.
std::filesystem::path defaultDataFolder();

} // namespace zestivo
