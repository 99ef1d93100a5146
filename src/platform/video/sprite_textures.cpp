/*
 * Keeps each sprite as a row of textures, each half the size of the one before, and picks the one
 * that suits the size drawn. choose() loads what is missing and marks the sprite as drawn, and
 * endPicture() uses those marks to free the rest when a release was asked for.
 */
#include "platform/video/sprite_textures.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "platform/asset_folder.h"
#include "platform/video/bitmap.h"

namespace zestivo {
namespace {

/// A texture is stretched this far before the next larger one takes over.
constexpr float kMaxStretch = 1.2f;

} // namespace

SpriteTextures::Choice SpriteTextures::choose(Sprite sprite, float drawnScale, float naturalScale) {
    if (sprite.id() >= std::ssize(entries_)) {
        entries_.resize(sprite.id() + 1);
    }
    Entry& entry = entries_[sprite.id()];
    const int level = levelFor(drawnScale);
    // A lower level is a larger texture, so the smaller number covers both sizes. load() fills the
    // levels from there down, and the one wanted is among them.
    if (!entry.levels[level]) {
        // What grows from nothing, as a popup does, is not to be loaded again at every size on its way.
        load(entry, sprite, std::min(level, levelFor(naturalScale)));
    }
    entry.wasDrawn = true;
    return {.texture = entry.levels[level].get(), .isOpaque = entry.isOpaque};
}

void SpriteTextures::releaseUnused() {
    releaseRequested_ = true;
}

// A request takes effect at the second call after it, once a whole picture has marked what it
// draws. The marks must be read before they are cleared.
void SpriteTextures::endPicture() {
    if (releasesAfterThisPicture_) {
        for (Entry& entry : entries_) {
            if (!entry.wasDrawn) {
                entry = {};
            }
        }
        malloc_trim(0);
    }
    releasesAfterThisPicture_ = std::exchange(releaseRequested_, false);
    for (Entry& entry : entries_) {
        entry.wasDrawn = false;
    }
}

int SpriteTextures::loadedCount() const {
    const auto isLoaded = [](const Entry& entry) {
        return std::ranges::any_of(entry.levels, [](const Texture& texture) { return bool(texture); });
    };
    return static_cast<int>(std::ranges::count_if(entries_, isLoaded));
}

// At 0.7 of the baked scale the full size is kept, as half of it would be stretched 1.4 times. At
// 0.55 the stretch is 1.1, which gives level 1.
int SpriteTextures::levelFor(float scale) {
    int level = 0;
    for (float smaller = kBakedScale / 2; level + 1 < kLevels && scale <= smaller * kMaxStretch;
         smaller /= 2) {
        ++level;
    }
    return level;
}

void SpriteTextures::load(Entry& entry, Sprite sprite, int firstLevel) {
    const auto smallFile = firstLevel > 0 ? assets_.smallSpriteFile(sprite.path()) : std::nullopt;
    const int fileLevel = smallFile ? 1 : 0;
    Bitmap bitmap = Bitmap::load(smallFile.value_or(assets_.spriteFile(sprite.path())));
    // Stops at the first level already there, since those after it are loaded too. With 2 and 3
    // present, asking for 0 adds 0 and 1.
    for (int level = fileLevel; level < kLevels && !entry.levels[level]; ++level) {
        if (level > fileLevel) {
            bitmap = bitmap.halved();
        }
        if (level == firstLevel) {
            // Holds for the smaller levels too, because the mean of opaque pixels is opaque.
            entry.isOpaque = bitmap.isOpaque();
        }
        if (level >= firstLevel) {
            entry.levels[level] = bitmap.upload(renderer_);
        }
    }
}

} // namespace zestivo
