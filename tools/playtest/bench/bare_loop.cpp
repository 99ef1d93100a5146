#include "playtest/bench/bare_loop.h"

#include <SDL_image.h>

#include <vector>

#include "platform/asset_folder.h"
#include "platform/sdl.h"
#include "playtest/bench/measures.h"

namespace zestivo::bench {
namespace {

constexpr int kWidth = 1334;
constexpr int kHeight = 750;
constexpr int kSprites = 150;
constexpr int kSpriteSize = 120;
constexpr int kColumns = 15;
constexpr const char* kBackground = "breakfast/room";
constexpr const char* kSprite = "breakfast/main-cooked";

/// The same place for a sprite in every frame, so that each frame costs the same.
SDL_Rect spritePlace(int sprite) {
    const int rows = kSprites / kColumns;
    const int across = (kWidth - kSpriteSize) / (kColumns - 1);
    const int down = (kHeight - kSpriteSize) / (rows - 1);
    return {sprite % kColumns * across, sprite / kColumns * down, kSpriteSize, kSpriteSize};
}

Texture load(SDL_Renderer& renderer, const AssetFolder& assets, const char* sprite) {
    const std::string file = assets.smallSpriteFile(sprite).value_or(assets.spriteFile(sprite)).string();
    return Texture(orThrow(IMG_LoadTexture(&renderer, file.c_str()), "cannot load " + file));
}

/// SDL's video, for as long as the loop lives; the game's window may hold it too.
struct Video {
    Video() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throwSdlError("there is no display");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

} // namespace

struct BareLoop::Window {
    Window()
        // At the top of the display, clear of the game's window in its middle: a window that covers another
        // would spare that one its copy to the screen.
        : window(orThrow(SDL_CreateWindow("Bare loop", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL),
                         "cannot open a window")),
          renderer(orThrow(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED), "cannot draw")),
          background(load(*renderer, assets, kBackground)),
          sprite(load(*renderer, assets, kSprite)) {}

    Video video;
    AssetFolder assets;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Texture background;
    Texture sprite;
};

BareLoop::BareLoop() : window_(std::make_unique<Window>()) {}

BareLoop::~BareLoop() = default;

double BareLoop::drawFrames(int frames) {
    SDL_Renderer* renderer = window_->renderer.get();
    std::vector<double> milliseconds;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        SDL_RenderCopy(renderer, window_->background.get(), nullptr, nullptr);
        for (int index = 0; index < kSprites; ++index) {
            const SDL_Rect place = spritePlace(index);
            SDL_RenderCopy(renderer, window_->sprite.get(), nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        milliseconds.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
    }
    return medianOf(milliseconds);
}

} // namespace zestivo::bench
