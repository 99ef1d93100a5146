#include "platform/video/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/engine.h"
#include "platform/asset_folder.h"
#include "platform/video/sdl_painter.h"

namespace zestivo {
namespace {

constexpr int kWidth = static_cast<int>(kPictureWidth);
constexpr int kHeight = static_cast<int>(kPictureHeight);
constexpr int kSmallestShare = 4;
constexpr const char* kIconSprite = "icons/app";

/// The largest area of the picture's shape in the middle of that size.
SDL_Rect letterbox(Vec2 size) {
    // The tighter side decides the scale, and the other is left with bars. In a window twice as
    // wide as the picture and just as high, the scale is 1 and each bar is half a picture wide.
    // Sides of at least 1 keep toPicture() from dividing by zero.
    const float scale = std::min(size.x / kPictureWidth, size.y / kPictureHeight);
    const int width = std::max(static_cast<int>(std::lround(kPictureWidth * scale)), 1);
    const int height = std::max(static_cast<int>(std::lround(kPictureHeight * scale)), 1);
    return {(static_cast<int>(size.x) - width) / 2, (static_cast<int>(size.y) - height) / 2, width, height};
}

// Must run before the video subsystem starts, which is when SDL reads the driver hint.
void setHints(Window::Mode mode) {
    // SDL would otherwise turn SIGINT and SIGTERM into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Zestivo");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (mode == Window::Mode::Offscreen) {
        // Only this priority wins over a driver named in the environment. The reset below takes
        // back such an override and lets the environment's choice count again.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
}

/// Without a display SDL falls back on a driver that shows nothing.
bool fellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint means that the driver was asked for, by the offscreen mode or the environment, and
    // then it is no fallback.
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

/// The picture's own size, unless the desktop is smaller.
SDL_Rect initialArea(Window::Mode mode) {
    SDL_Rect desktop;
    if (mode == Window::Mode::Offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return {0, 0, kWidth, kHeight};
    }
    // The minimum keeps a large desktop from enlarging the window, and the letterbox keeps the
    // picture's shape on a small one. Only the size is used, as SDL centres the window.
    return letterbox(Vec2(std::min(desktop.w, kWidth), std::min(desktop.h, kHeight)));
}

SDL_Window* openWindow(Window::Mode mode) {
    const SDL_Rect area = initialArea(mode);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Window::Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const QuietConsole quiet;
    // Nothing is drawn with depth, and the buffer for it would only take memory.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return orThrow(
        SDL_CreateWindow("Zestivo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h, flags),
        "cannot open a window");
}

} // namespace

Window::Video::Video(Mode mode) {
    setHints(mode);
    const QuietConsole quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throwSdlError("there is no display to open a window on");
    }
    if (fellBackOnNoDisplay()) {
        // The destructor does not run when the constructor throws, so the subsystem is closed
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Each step uses the one before: the window needs the video subsystem, the renderer the window and
// the painter the renderer. What follows in the body concerns a visible window only.
Window::Window(const AssetFolder& assets, Mode mode)
    : video_(mode),
      window_(openWindow(mode)),
      renderer_(orThrow(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED),
                        "cannot draw with OpenGL")),
      painter_(std::make_unique<SdlPainter>(*renderer_, assets)) {
    if (mode == Mode::Offscreen) {
        return;
    }
    // Not the renderer's own flag, with which SDL sleeps where the display cannot keep time.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window_.get(), kWidth / kSmallestShare, kHeight / kSmallestShare);
    // Nothing is typed, and an input method would swallow keys.
    SDL_StopTextInput();
    // Without the file the window simply has no icon. SDL keeps its own copy, so the surface can
    // go at once.
    if (const Surface icon{IMG_Load(assets.spriteFile(kIconSprite).c_str())}) {
        SDL_SetWindowIcon(window_.get(), icon.get());
    }
}

// Defined here, where SdlPainter is a complete type, as deleting the painter requires.
Window::~Window() = default;

// The painter ends the picture only after it is presented, since ending may free textures that
// batched drawing still uses. Screenshots come last because each begins and ends a picture of its
// own with the same painter.
void Window::showFrame(Engine& engine, double realSeconds) {
    painter_->beginPicture(letterbox(pixelSize()));
    engine.frame(realSeconds, painter_.get());
    SDL_RenderPresent(renderer_.get());
    painter_->endPicture();
    saveScreenshots(engine);
}

// Draws the engine as it stands, without passing it any time, and leaves queued screenshots
// waiting.
void Window::showPicture(const Engine& engine) {
    painter_->beginPicture(letterbox(pixelSize()));
    engine.draw(*painter_);
    SDL_RenderPresent(renderer_.get());
    painter_->endPicture();
}

// Independent of the window's size: a scale of 2 gives twice the picture's width and height. To
// the painter this is a picture like any other, so it counts towards the release of unused
// textures and the sweeping of texts.
Surface Window::capture(const Engine& engine, int scale) {
    constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
    constexpr const char* kFailure = "cannot capture the picture";
    const SDL_Rect area{0, 0, kWidth * scale, kHeight * scale};
    Surface pixels(orThrow(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 0, kFormat), kFailure));
    // When this goes, the renderer draws into the window again.
    const Texture target(orThrow(
        SDL_CreateTexture(renderer_.get(), kFormat, SDL_TEXTUREACCESS_TARGET, area.w, area.h), kFailure));
    if (SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) {
        throwSdlError(kFailure);
    }
    painter_->beginPicture(area);
    engine.draw(*painter_);
    // Reading carries out the batched drawing first, so it must come before the picture ends and
    // while the target is still set.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, kFormat, pixels->pixels, pixels->pitch) != 0) {
        throwSdlError(kFailure);
    }
    painter_->endPicture();
    return pixels;
}

void Window::savePicture(const Engine& engine, const std::filesystem::path& png, int scale) {
    if (IMG_SavePNG(capture(engine, scale).get(), png.c_str()) != 0) {
        throwSdlError("cannot write " + png.string());
    }
}

// Only notes the wish. The next showFrame() writes the file.
void Window::requestScreenshot(std::filesystem::path png, int scale) {
    screenshots_.push_back({std::move(png), scale});
}

void Window::releaseUnusedTextures() {
    painter_->releaseUnusedTextures();
}

int Window::loadedSpriteCount() const {
    return painter_->loadedSpriteCount();
}

// In real pixels, which on a high-density display are more than the window units that toPicture()
// works in.
Vec2 Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {width, height};
}

// Takes window units, so the letterbox is worked out from the window's size and not from
// pixelSize(). With the area 100 from the left and at half the picture's width, an x of 150 gives
// 100. Points on the bars come out negative or beyond the picture's size.
Vec2 Window::toPicture(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const SDL_Rect area = letterbox({width, height});
    return Vec2(x - area.x, y - area.y) * Vec2(kWidth, kHeight) / Vec2(area.w, area.h);
}

void Window::toggleFullscreen() {
    // The desktop kind of fullscreen includes this bit, so the test recognises it too.
    const bool isFullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::saveScreenshots(const Engine& engine) {
    // The queue is emptied before the first one is taken, so a failed screenshot is not tried
    // again in the next frame. One failure is logged and the others go on.
    for (const Screenshot& screenshot : std::exchange(screenshots_, {})) {
        try {
            savePicture(engine, screenshot.png, screenshot.scale);
        } catch (const std::runtime_error& error) {
            logError("The screenshot failed: {}", error.what());
        }
    }
}

} // namespace zestivo
