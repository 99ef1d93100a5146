/*
 * Turns asset paths into light Sprite and Sound values that point to shared records. A path is
 * first looked up among those already loaded, then passed through the aliases, and only then is
 * the platform asked about the file. Texts take the same way but are not cached.
 */
#include "engine/system/assets.h"

#include <stdexcept>

#include "engine/core/run_local.h"
#include "engine/core/text_map.h"
#include "engine/platform.h"

namespace zestivo {
namespace {

// Records last as long as the process, so that no Sprite or Sound ever dangles.
TextMap<Sprite::Record> spriteRecords;
TextMap<Sound::Record> soundRecords;

struct Known {
    TextMap<std::string> aliases;
    TextMap<Sprite> sprites;
    TextMap<Sound> sounds;
};

RunLocal<Known> known;

// Follows one alias only: if its target is itself an alias, that one is not resolved.
std::string resolved(std::string_view path) {
    const auto alias = known->aliases.find(path);
    return alias == known->aliases.end() ? std::string(path) : alias->second;
}

template <class T>
T required(std::optional<T> found, const char* kind, const std::string& path) {
    if (!found) {
        throw std::runtime_error(std::string("no such ") + kind + ": " + path);
    }
    return std::move(*found);
}

} // namespace

Sprite loadSprite(std::string_view path) {
    if (const auto entry = known->sprites.find(path); entry != known->sprites.end()) {
        return entry->second;
    }
    const std::string file = resolved(path);
    const Vec2 size = required(platform().assets.spriteSize(file), "sprite", file);
    // Counted before the insertion, so the first sprite gets 0 and the next 1. Records are not
    // removed, so an id is not given out twice.
    const int nextId = static_cast<int>(spriteRecords.size());
    Sprite::Record& record =
        spriteRecords.try_emplace(file, Sprite::Record{file, size, nextId}).first->second;
    // try_emplace leaves an existing record and its id alone, so its size has to be brought up to
    // date here.
    record.size = size;
    // Stored under the path that was asked for. An alias and its target thus have an entry each,
    // but share one record and compare equal.
    return known->sprites[std::string(path)] = Sprite(record);
}

Sound loadSound(std::string_view path) {
    if (const auto entry = known->sounds.find(path); entry != known->sounds.end()) {
        return entry->second;
    }
    const std::string file = resolved(path);
    const float seconds = required(platform().assets.soundSeconds(file), "sound", file);
    const Sound::Record& record = soundRecords[file] = {file, seconds};
    return known->sounds[std::string(path)] = Sound(record);
}

std::string loadText(std::string_view path) {
    const std::string file = resolved(path);
    return required(platform().assets.text(file), "text", file);
}

// Does not affect a sprite or sound path that has already been loaded, since the cache is asked
// before the aliases.
void aliasAsset(std::string path, std::string target) {
    known->aliases[std::move(path)] = std::move(target);
}

void releaseUnusedAssets() {
    platform().device.releaseUnusedAssets();
}

} // namespace zestivo
