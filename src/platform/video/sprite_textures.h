#pragma once

#include <array>
#include <vector>

#include "engine/system/assets.h"
#include "platform/sdl.h"

namespace zestivo {

class AssetFolder;

/// The textures of the sprites, loaded when they are first drawn. A sprite is kept no larger than it is
/// shown, with smaller copies for when it shrinks: that saves memory, and draws faster and smoother.
class SpriteTextures {
public:
    struct Choice {
        SDL_Texture* texture = nullptr;
        bool isOpaque = false;
    };

    SpriteTextures(SDL_Renderer& renderer, const AssetFolder& assets)
        : renderer_(renderer), assets_(assets) {}

    /// Both scales are pixels of the window to one of the sprite's: as it is drawn now, and at its natural
    /// size.
    Choice choose(Sprite sprite, float drawnScale, float naturalScale);
    /// Frees the textures that the picture after this call does not use.
    void releaseUnused();
    void endPicture();
    /// How many sprites have a texture in memory.
    int loadedCount() const;

private:
    static constexpr int kLevels = 4;

    struct Entry {
        /// From the baked size down by halves; the first ones may be missing.
        std::array<Texture, kLevels> levels;
        bool isOpaque = false;
        bool wasDrawn = false;
    };

    static int levelFor(float scale);
    void load(Entry& entry, Sprite sprite, int firstLevel);

    SDL_Renderer& renderer_;
    const AssetFolder& assets_;
    /// By the sprites' ids.
    std::vector<Entry> entries_;
    bool releaseRequested_ = false;
    bool releasesAfterThisPicture_ = false;
};

} // namespace zestivo
