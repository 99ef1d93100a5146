/*
 * Finds the player's folder, makes it where it can, and locks it against a second copy of the
 * game.
 */
#include "platform/storage/data_folder.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

namespace zestivo {
namespace {

namespace fs = std::filesystem;

int openFolder(const fs::path& path) {
    std::error_code ignored;
    if (fs::exists(path, ignored) && !fs::is_directory(path, ignored)) {
        throw std::runtime_error(fmt::format("{} is not a folder", path.string()));
    }
    // A failure shows below as a folder that does not open, and the constructor then goes on
    // without a lock.
    fs::create_directories(path, ignored);
    return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

DataFolder::DataFolder(const fs::path& path) : path_(fs::absolute(path)), lock_(openFolder(path_)) {
    // Only a lock held elsewhere is fatal; a file system that cannot lock is accepted.
    if (lock_ && flock(lock_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("the game is already running with the data folder {}", path_.string()));
    }
}

fs::path defaultDataFolder() {
    if (char* named = SDL_GetPrefPath(nullptr, "zestivo")) {
        // SDL's path ends with a slash, and parent_path() strips just that: "/a/zestivo/" becomes
        // "/a/zestivo".
        const fs::path folder = fs::path(named).parent_path();
        SDL_free(named);
        return folder;
    }
    // SDL names no folder that it cannot make, but the game also runs on a read-only disk.
    if (const char* dataHome = SDL_getenv("XDG_DATA_HOME")) {
        return fs::path(dataHome) / "zestivo";
    }
    if (const char* home = SDL_getenv("HOME")) {
        return fs::path(home) / ".local/share/zestivo";
    }
    throw std::runtime_error("there is no home folder; name a folder with --data-dir");
}

} // namespace zestivo
