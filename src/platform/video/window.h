#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "platform/sdl.h"

namespace zestivo {

class AssetFolder;
class Engine;
class SdlPainter;

/// Shows the picture as large as fits, with bars beside it.
class Window {
public:
    enum class Mode {
        Windowed,
        Fullscreen,
        /// Needs no display, and draws the same pixels.
        Offscreen,
    };

    /// Throws when there is no display.
    Window(const AssetFolder& assets, Mode mode);
    ~Window();

    /// Runs one of the engine's frames and shows it.
    void showFrame(Engine& engine, double realSeconds);
    /// Draws the scene as it stands and shows it, changing nothing.
    void showPicture(const Engine& engine);
    /// The scene as it stands at `scale` times the picture's size, whatever the window's.
    Surface capture(const Engine& engine, int scale = 1);
    void savePicture(const Engine& engine, const std::filesystem::path& png, int scale = 1);
    /// Saves the picture after the next showFrame(); a failure is only logged.
    void requestScreenshot(std::filesystem::path png, int scale);
    void releaseUnusedTextures();
    /// How many sprites have a texture in memory.
    int loadedSpriteCount() const;

    Vec2 pixelSize() const;
    /// From a point of a mouse event.
    Vec2 toPicture(int x, int y) const;
    void toggleFullscreen();

private:
    /// SDL's video, started for as long as this lives.
    struct Video {
        explicit Video(Mode mode);
        ~Video();
    };

    struct Screenshot {
        std::filesystem::path png;
        int scale;
    };

    void saveScreenshots(const Engine& engine);

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::unique_ptr<SdlPainter> painter_;
    std::vector<Screenshot> screenshots_;
};

} // namespace zestivo
