/*
 * Runs the game on simulated devices and moves its time only when told to. The object holds two
 * lifetimes: the temporary folder, assets and window stay for as long as it does, while the game
 * with its log and store is built by each start and freed by each end. Gestures and waits are made
 * of pointer input and single steps, and each step advances the clock, runs one engine frame and
 * then serves what the game asked of the device. Input and pictures go through engine(), which
 * throws once the game has ended.
 */
#include "playtest/game_run.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "app/game.h"
#include "engine/display/camera.h"
#include "engine/input/pointer_listener.h"
#include "platform/asset_folder.h"
#include "platform/log_file.h"
#include "platform/storage/data_folder.h"
#include "platform/video/window.h"
#include "playtest/kills/progress_journal.h"
#include "playtest/sight.h"
#include "playtest/temporary_folder.h"

namespace zestivo {
namespace {

/// Rounded up, so that sixty of them make a whole second.
constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / GameRun::kFramesPerSecond + 1};
constexpr auto kDefaultDate = std::chrono::sys_days(std::chrono::year(2025) / 6 / 2) + std::chrono::hours(12);

// Rounds to the nearest frame: 0.25 seconds are 15 frames, and 0.001 seconds are none.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * GameRun::kFramesPerSecond));
}

Handle<Object> firstPressable(const std::vector<Handle<Object>>& objects) {
    for (const Handle<Object>& object : objects) {
        if (pressTarget(*object)) {
            return object;
        }
    }
    return {};
}

/// One that can be pressed, or else one whose press will say why it cannot.
Object& chooseAmong(const std::vector<Handle<Object>>& objects, std::string_view wanted) {
    if (objects.empty()) {
        throw std::runtime_error(fmt::format("there is no \"{}\" to press", wanted));
    }
    // If none can be pressed, the first is returned all the same, so that press() can name what
    // lies over it.
    const Handle<Object> pressable = firstPressable(objects);
    return pressable ? *pressable : *objects.front();
}

} // namespace

/// What outlives a restart.
struct GameRun::Lasting {
    std::optional<TemporaryFolder> temporaryFolder;
    AssetFolder assets;
    std::optional<Window> window;
};

/// What one start of the game has.
struct GameRun::Running {
    Running(const Machine& machine, std::uint64_t seed, const RunOptions& options)
        : folder(machine.device.dataFolder()),
          log(folder.path(), options.verbose),
          game(machine, seed, storeFor(machine, options)) {}

    static std::unique_ptr<PreferenceStore> storeFor(const Machine& machine, const RunOptions& options) {
        auto store = std::make_unique<SqliteStore>(machine.device.dataFolder());
        if (options.journalFile.empty()) {
            return store;
        }
        return std::make_unique<JournalingStore>(std::move(store), options.journalFile);
    }

    // Members are built in this order and destroyed in reverse, so the folder is there before the
    // log that writes in it, and both outlast the game.
    DataFolder folder;
    LogFile log;
    Game game;
};

GameRun::GameRun(RunOptions options) : options_(std::move(options)), lasting_(std::make_unique<Lasting>()) {
    // The temporary folder belongs to what lasts, so a restart finds the data of the run before.
    // The folder and the date must both be set before start(), which builds the game on them.
    device_.folder = options_.dataFolder.empty() ? lasting_->temporaryFolder.emplace().path()
                                                 : std::filesystem::absolute(options_.dataFolder);
    setDate(options_.date.value_or(kDefaultDate));
    start();
}

// Defined here, where Lasting and Running are complete types, as their unique pointers need.
GameRun::~GameRun() = default;

void GameRun::step(int frames) {
    Engine& running = engine();
    for (int frame = 0; frame < frames; ++frame) {
        // Frames are counted and the clock moves in the background too; only the engine stands
        // still.
        ++frames_;
        device_.clock += kFrame;
        if (!inBackground_) {
            const auto start = std::chrono::steady_clock::now();
            running.frame(1.0 / kFramesPerSecond);
            // The time is taken before the device is served, so drawing a screenshot does not
            // count as the game's work.
            if (frameTimer_) {
                frameTimer_(std::chrono::steady_clock::now() - start);
            }
            serveDevice();
        }
    }
}

void GameRun::stepSeconds(double seconds) {
    step(framesIn(seconds));
}

bool GameRun::stepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each step and once more after the last: 0.05 seconds are 3
    // frames and 4 tests. With 0 seconds it is tested once and nothing runs.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        step();
    }
    return true;
}

void GameRun::down(Vec2 point) {
    engine().pointerDown(point);
}

void GameRun::move(Vec2 point) {
    engine().pointerMove(point);
}

void GameRun::up() {
    engine().pointerUp();
}

void GameRun::tap(Vec2 point) {
    // Both ends of the tap go in before a frame runs, unlike press(), which runs one between them.
    down(point);
    up();
}

void GameRun::wheel(float notches) {
    engine().wheel(notches);
}

void GameRun::key(const std::string& name) {
    engine().keyDown(name);
    engine().keyUp(name);
}

void GameRun::press(Object& object) {
    const Vec2 point = picturePoint(object);
    // Checked before any input is sent, so a press that throws has neither moved the pointer nor
    // run a frame.
    if (!pressTarget(object)) {
        const std::vector<Handle<Object>> reached = objectsReachedAt(pictureToScreen(point));
        throw std::runtime_error(
            fmt::format("{} cannot be pressed at ({:.0f}, {:.0f}); what lies there is {}", object.path(),
                        point.x, point.y, reached.empty() ? "nothing" : reached.back()->path()));
    }
    down(point);
    step();
    up();
    step();
}

void GameRun::press(std::string_view pathEnd) {
    press(chooseAmong(findAllByPath(pathEnd), pathEnd));
}

void GameRun::pressText(std::string_view text) {
    press(chooseAmong(findAllByText(text), text));
}

void GameRun::pressWhenReady(std::string_view pathEnd, double seconds) {
    constexpr float kStillPixels = 1;
    std::optional<Vec2> lastPoint;
    const auto isReady = [&] {
        const Handle<Object> object = firstPressable(findAllByPath(pathEnd));
        // Stores the point of this test and takes out that of the one before. Both must exist and
        // lie less than a pixel apart, so at least one frame runs before the object counts as
        // still, and an object that vanishes for a test starts the wait afresh.
        const std::optional<Vec2> before =
            std::exchange(lastPoint, object ? std::optional(picturePoint(*object)) : std::nullopt);
        return before && lastPoint && distance({*before, 0}, {*lastPoint, 0}) < kStillPixels;
    };
    // When the time is up, the press says what is wrong.
    std::ignore = stepUntil(isReady, seconds);
    press(pathEnd);
}

void GameRun::drag(Vec2 from, Vec2 to, int frames) {
    down(from);
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        // The steps are even and end exactly on the target: from 0 to 100 in 10 frames, the first
        // move goes to 10 and the last to 100.
        move(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
        step();
    }
    up();
    step();
}

void GameRun::background() {
    // The flag is swapped and tested at once, so going to the background twice tells the engine
    // only once. foreground() undoes the two calls in reverse order.
    if (!std::exchange(inBackground_, true)) {
        engine().setFocused(false);
        engine().setPaused(true);
    }
}

void GameRun::foreground() {
    if (std::exchange(inBackground_, false)) {
        engine().setPaused(false);
        engine().setFocused(true);
    }
}

void GameRun::quit() {
    // The engine is told while the game still exists; kill() then frees it, after which
    // isRunning() is false.
    engine().quit();
    kill();
}

void GameRun::kill() {
    game_.reset();
}

void GameRun::restart() {
    // The old game has to be gone first, because start() builds the new one before the assignment
    // would free the old.
    if (isRunning()) {
        quit();
    }
    start();
}

void GameRun::shot(const std::filesystem::path& png, int scale) {
    window().savePicture(engine(), png, scale);
}

Window& GameRun::window() {
    // Opened on the first picture, so a run that draws none needs no window. It stays open over a
    // restart.
    if (!lasting_->window) {
        lasting_->window.emplace(lasting_->assets,
                                 options_.onDisplay ? Window::Mode::Windowed : Window::Mode::Offscreen);
    }
    return *lasting_->window;
}

Engine& GameRun::engine() {
    if (!game_) {
        throw std::runtime_error("the game has quit");
    }
    return game_->game.engine();
}

void GameRun::start() {
    // The settings go into the data folder before the game is built on it.
    applySettings(options_.settingsFile, device_.folder);
    speaker_ = {};
    inBackground_ = false;
    const Machine machine{lasting_->assets, speaker_, network_, device_};
    // Each start gets the next seed: with seed 1 the first game has 1 and the one after a restart
    // 2. The starts differ, yet the whole run can be repeated.
    game_ = std::make_unique<Running>(machine, options_.seed + starts_++, options_);
}

void GameRun::serveDevice() {
    // The list is emptied before the first picture is drawn, so each request is served once and
    // one made meanwhile waits for the next frame.
    for (const SimulatedDevice::Screenshot& screenshot : std::exchange(device_.pendingScreenshots, {})) {
        shot(screenshot.file, screenshot.scale);
    }
    // The request is cleared even when no window is open, as there are no textures to release
    // then.
    if (std::exchange(device_.releaseRequested, false) && lasting_->window) {
        lasting_->window->releaseUnusedTextures();
    }
}

} // namespace zestivo
