/*
 * Plays one journey twice through the same `Player` interface. `Rehearsal` runs the game inside
 * the test and records a point and a patch of colours for the things it meets; `AtTheWindow` then
 * finds them on the real program's screen by comparing patches. The second player can therefore
 * deal only with things that the first has come across. The saved state is prepared before the
 * window opens and read back after it has gone.
 */
#include <fmt/core.h>

#include <csignal>
#include <map>
#include <thread>

#include "engine/display/camera.h"
#include "platform/asset_folder.h"
#include "platform/video/window.h"
#include "playtest/virtual_display.h"
#include "support/world_steps.h"

// The real program in a real window, played with the mouse. Nothing but its picture can be read from outside,
// so the same journey is first rehearsed without a display, to learn where each thing is and how it looks.

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

constexpr int kWidth = static_cast<int>(kPictureWidth);
constexpr int kHeight = static_cast<int>(kPictureHeight);
/// Long enough for a popup to open, the clouds to part and the wheel to stop.
constexpr double kSettleSeconds = 1;

/// Where something is, and the colours around that point as 0xRRGGBB.
struct Landmark {
    Vec2 point{0};
    std::vector<std::uint32_t> patch;
};
using Landmarks = std::map<std::string, Landmark>;

// Collects 61 by 61 colours, 3721 in all, row by row, so that two patches can be compared index by
// index. `pixelAt` gets an index into a picture `kWidth` wide, so the point needs 30 pixels around
// it on every side to stay within its own rows.
std::vector<std::uint32_t> patchAround(Vec2 point, const std::function<std::uint32_t(int index)>& pixelAt) {
    constexpr int kReach = 30;
    std::vector<std::uint32_t> patch;
    for (int y = -kReach; y <= kReach; ++y) {
        for (int x = -kReach; x <= kReach; ++x) {
            patch.push_back(
                pixelAt((static_cast<int>(point.y) + y) * kWidth + static_cast<int>(point.x) + x));
        }
    }
    return patch;
}

/// Most pixels are close in colour; not all, because things bob and pulse.
bool looksAlike(const std::vector<std::uint32_t>& first, const std::vector<std::uint32_t>& second) {
    // The tolerance is for each channel: 0x80 and 0x98 are 24 apart and still close, 0x80 and 0x99
    // are not.
    constexpr int kTolerance = 24;
    std::size_t alike = 0;
    for (std::size_t index = 0; index < first.size(); ++index) {
        const auto isClose = [&](int shift) {
            const auto channel = [shift](std::uint32_t pixel) {
                return static_cast<int>(pixel >> shift & 0xFF);
            };
            return std::abs(channel(first[index]) - channel(second[index])) <= kTolerance;
        };
        alike += isClose(0) && isClose(8) && isClose(16);
    }
    // For 3721 pixels the bound is 2790 in whole numbers, so at least 2791 must be close. An empty
    // patch is never alike, as 0 is not more than 0.
    return alike > first.size() * 3 / 4;
}

/// Eyes and a hand. Things are named by the end of their path.
class Player {
public:
    virtual ~Player() = default;

    virtual bool sees(const std::string& thing) = 0;
    virtual Vec2 pointOf(const std::string& thing) = 0;
    virtual void tap(Vec2 point) = 0;
    virtual void drag(Vec2 from, Vec2 to) = 0;
    virtual void wait(double seconds) = 0;
    virtual void killAndStartAgain() = 0;

    /// Does `meanwhile` until the thing shows, and lets it settle.
    void await(const std::string& thing, const std::function<void()>& meanwhile = {}) {
        // Counts tries and not time. With the usual wait of 0.1 seconds they come to about 30
        // seconds; a longer `meanwhile` stretches that.
        constexpr int kMostTries = 300;
        for (int tries = 0; !sees(thing); ++tries) {
            if (tries == kMostTries) {
                throw std::runtime_error("never saw " + thing);
            }
            meanwhile ? meanwhile() : wait(0.1);
        }
        wait(kSettleSeconds);
    }

    void press(const std::string& thing) {
        await(thing);
        tap(pointOf(thing));
    }
};

class Rehearsal final : public Player {
public:
    Rehearsal() { skipStoryAndLessons(); }

    bool sees(const std::string& thing) override {
        const Handle<Object> object = findByPath(thing);
        if (!object || !isPressable(*object)) {
            return false;
        }
        // Looking moves the game on by a second, so that the patch is not taken in mid-animation.
        // A later look at the same thing replaces its patch.
        game_.stepSeconds(kSettleSeconds);
        const Surface picture = game_.window().capture(game_.engine());
        landmarks[thing].patch = patchAround(pointOf(thing), [&](int index) -> std::uint32_t {
            // Four bytes a pixel, packed without the fourth into the form that `Landmark` uses.
            // The index is right only if the capture is `kWidth` wide and its rows have no
            // padding.
            const auto* bytes = static_cast<const std::uint8_t*>(picture->pixels) + 4 * index;
            return bytes[0] << 16 | bytes[1] << 8 | bytes[2];
        });
        return true;
    }

    Vec2 pointOf(const std::string& thing) override {
        // Records the point as well as returning it. A thing whose point alone was asked for, such
        // as a kitchen station, can be tapped at the window but not awaited, because its patch
        // stays empty.
        return landmarks[thing].point = picturePoint(*findByPath(thing));
    }
    void tap(Vec2 point) override {
        game_.tap(point);
        game_.step(2);
    }
    void drag(Vec2 from, Vec2 to) override { game_.drag(from, to); }
    void wait(double seconds) override { game_.stepSeconds(seconds); }
    void killAndStartAgain() override {
        game_.kill();
        game_.restart();
    }

    Landmarks landmarks;

private:
    GameRun game_;
};

class AtTheWindow final : public Player {
public:
    AtTheWindow(Landmarks landmarks, std::string dataFolder)
        : landmarks_(std::move(landmarks)), dataFolder_(std::move(dataFolder)) {
        start();
    }

    bool sees(const std::string& thing) override {
        const std::vector<std::uint32_t> screen = display_.pixels();
        return looksAlike(landmarks_.at(thing).patch,
                          patchAround(pointOf(thing), [&](int index) { return screen.at(index); }));
    }

    Vec2 pointOf(const std::string& thing) override { return landmarks_.at(thing).point; }
    void tap(Vec2 point) override { display_.xdotool(moveTo(point) + " click 1"); }
    void drag(Vec2 from, Vec2 to) override {
        display_.xdotool(moveTo(from) + " mousedown 1 sleep 0.3 " + moveTo(to) + " sleep 0.3 mouseup 1");
    }
    void wait(double seconds) override {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    void killAndStartAgain() override {
        game_->signal(SIGKILL);
        // Waits for the killed program to be gone, since a folder that is still in use refuses a
        // second game.
        game_->exitStatus();
        start();
    }

private:
    static std::string moveTo(Vec2 point) { return fmt::format("mousemove {:.0f} {:.0f}", point.x, point.y); }

    void start() {
        // The child inherits the environment, so this has to come before it is launched.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        game_.emplace(std::vector<std::string>{executableFolder() / "zestivo", "--data-dir", dataFolder_});
    }

    Landmarks landmarks_;
    std::string dataFolder_;
    VirtualDisplay display_{kWidth, kHeight};
    // Declared after the display, so that it is destroyed first and the program does not outlive
    // its screen.
    std::optional<ChildProcess> game_;
};

/// Goes round the breakfast kitchen's stations without looking, which is enough for its first level.
void cookUntilWon(Player& player) {
    player.await("Kitchen/Box3");
    std::vector<Vec2> round;
    for (const char* station :
         {"Box3", "3_1", "3_2", "1_1", "1_2", "Dressing1", "DrinkTap", "DrinkHolder/Place1"}) {
        round.push_back(player.pointOf(std::string("Kitchen/") + station));
    }
    player.await("GameWinPanel/Bg/Buttons/Continue", [&] {
        for (const Vec2 station : round) {
            player.tap(station);
            player.wait(0.1);
        }
    });
}

void makeJourney(Player& player) {
    const std::string breakfast = "Holder0/Building/Picture";
    player.press("PlayBtnHolder/PlayBtn");
    player.await(breakfast);
    player.drag(kFrontRestaurant, kFrontRestaurant - Vec2(200, 0));
    player.await("Holder1/Building/Picture");
    player.press("Arrows/LeftBtn");
    player.press(breakfast);
    player.press("LevelsLine/0");
    player.press("LevelSelectPopup/Bg/PlayBtn");

    cookUntilWon(player);
    player.press("GameWinPanel/Bg/Buttons/Continue");
    player.await(breakfast);

    // A kill leaves no chance to save on the way out, so the second level seen below must come
    // from what was already stored.
    player.killAndStartAgain();
    player.press("PlayBtnHolder/PlayBtn");
    player.press(breakfast);
    player.await("LevelsLine/1");
}

Landmarks rehearse() {
    Rehearsal rehearsal;
    makeJourney(rehearsal);
    return rehearsal.landmarks;
}

TEST(Journey, FromLaunchIntoALevelAndBackWithTheWinKeptAfterARestart) {
    const Landmarks landmarks = rehearse();
    const TemporaryFolder data;
    {
        // Marks the story and the lessons as done in the data folder, as `Rehearsal` does for
        // itself, so that both journeys meet the same screens.
        GameRun earlier({.dataFolder = data.path()});
        skipStoryAndLessons();
        earlier.quit();
    }
    {
        // The scope ends the player, and its program with it, before the folder is opened again
        // for the checks.
        AtTheWindow player(landmarks, data.path());
        makeJourney(player);
    }

    const GameRun later({.dataFolder = data.path()});
    EXPECT_GE(keys::restaurantAndLevels(kBreakfastRestaurant, 0).get(), 1);
    EXPECT_EQ(keys::Medals.get(), 1);
    EXPECT_GT(keys::coinsCount.get(), 0);
}

} // namespace
} // namespace zestivo
