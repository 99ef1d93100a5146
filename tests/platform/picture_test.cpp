#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <glm/common.hpp>
#include <mutex>
#include <thread>

#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/widgets/scroll_view.h"
#include "platform/asset_folder.h"
#include "platform/log_file.h"
#include "platform/mixer_speaker.h"
#include "platform/video/text_layout.h"
#include "platform/video/window.h"
#include "platform/window_loop.h"
#include "playtest/virtual_display.h"
#include "scenes/kit/buttons.h"
#include "support/scenario.h"

namespace zestivo {
namespace {

using Pixels = std::vector<std::uint32_t>;

constexpr int kWidth = 1334;
constexpr int kHeight = 750;
constexpr std::uint32_t kWhite = 0xFFFFFF;

TEST(TextLayouts, BreakBetweenWordsAndShrinkOnlyToFit) {
    struct Case {
        std::string text;
        bool wraps;
        Vec2 box;
        std::vector<std::string> lines;
        float scale;
    };
    const Case cases[] = {
        {"one two three", true, {70, 100}, {"one two", "three"}, 1},
        {"one two three", false, {65, 100}, {"one two three"}, 0.5},
        {"a\n\nb", false, {100, 17}, {"a", "", "b"}, 0.5},
        {"unbreakable", true, {55, 100}, {"unbreakable"}, 0.5},
        {"one two three", true, {117, 10}, {"one two three"}, 0.9f},
        {"", true, {10, 10}, {""}, 1},
    };
    for (const Case& expected : cases) {
        const TextLayout layout = layOutText(expected.text, {.size = 10, .wraps = expected.wraps},
                                             expected.box, &std::string_view::size);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines) {
            lines.push_back(expected.text.substr(line.begin, line.end - line.begin));
        }
        EXPECT_EQ(lines, expected.lines);
        EXPECT_NEAR(layout.scale, expected.scale, 0.001) << expected.text;
    }
}

class Picture : public Scenario {
protected:
    /// Makes a canvas with these widgets the only thing in the game.
    void show(const Builder& addWidgets) {
        registerScene("Sample", [=](Object& root) { addWidgets(addCanvas(root, "Canvas")); });
        loadScene("Sample");
        step();
    }

    static Pixels pixelsOf(const Surface& surface) {
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        Pixels pixels(surface->w * surface->h);
        for (std::uint32_t& pixel : pixels) {
            pixel = bytes[0] << 16 | bytes[1] << 8 | bytes[2];
            bytes += 4;
        }
        return pixels;
    }

    /// The rectangle round all that is not black.
    Rect inkedArea(int scale = 1) {
        const Pixels pixels = pixelsOf(window().capture(engine(), scale));
        Rect area{Vec2(kWidth * scale), Vec2(0)};
        for (int index = 0; index < std::ssize(pixels); ++index) {
            const Vec2 point(index % (kWidth * scale), index / (kWidth * scale));
            if (pixels[index] != 0) {
                area = {glm::min(area.min, point), glm::max(area.max, point + 1.f)};
            }
        }
        return {area.min / static_cast<float>(scale), area.max / static_cast<float>(scale)};
    }
};

TEST_F(Picture, WhiteOnWhiteLeavesNoFringe) {
    show([](Object& canvas) {
        addBackdrop(canvas, "Paper", {});
        addText(canvas, "Text", "Crème brûlée", {0.3f, 0.3f}, {900, 200},
                {.size = 90, .outline = 5, .outlineColor = {}})
            .object()
            .turn(10);
    });
    const Pixels pixels = pixelsOf(window().capture(engine()));
    EXPECT_GE(std::ranges::min(pixels) >> 16, 0xFD);
}

TEST_F(Picture, CapitalsStandInTheMiddleOfTheirBoxAtEverySize) {
    show([](Object& canvas) { addText(canvas, "Text", "HEH", {0, 0}, {400, 100}, look::label(60)); });
    for (const int scale : {1, 2}) {
        const Rect ink = inkedArea(scale);
        EXPECT_NEAR(ink.centre().x, kWidth / 2.0, 1.5);
        EXPECT_NEAR(ink.centre().y, kHeight / 2.0, 1.5);
    }
}

TEST_F(Picture, ATextThatIsTooLongStaysInItsBox) {
    show([](Object& canvas) {
        addText(canvas, "Text", "Far too many words for so small a box", {0, 0}, {160, 60},
                {.size = 40, .wraps = true});
    });
    const Vec2 size = inkedArea().size() / kCanvasScale;
    EXPECT_THAT(size.x, testing::AllOf(testing::Gt(110), testing::Le(162)));
    EXPECT_LE(size.y, 62);
}

TEST_F(Picture, AParentClipsItsChildrenEvenToNothing) {
    show([](Object& canvas) {
        Widget& frame = addGroup(canvas, "Frame").add<Widget>(Vec2(80, 40));
        frame.clipsChildren = true;
        addBackdrop(frame.object(), "Paper", {});
    });
    EXPECT_EQ(inkedArea().size(), Vec2(100, 50));
    findByPath("Frame")->get<Widget>()->size = Vec2(0);
    EXPECT_THAT(pixelsOf(window().capture(engine())), testing::Each(0));
}

TEST_F(Picture, ASpriteIsLoadedWhenFirstDrawnAndFreedWithTheLastSceneThatDrewIt) {
    const auto showIcon = [this](const char* sprite) {
        show([=](Object& canvas) { addIcon(canvas, "Icon", sprite, {0, 0}, 90); });
    };
    showIcon("icons/coin");
    window().capture(engine());
    const int withCoin = window().loadedSpriteCount();
    EXPECT_GE(withCoin, 1);

    registerScene("Empty", [](Object&) {});
    loadScene("Empty");
    step();
    EXPECT_EQ(window().loadedSpriteCount(), withCoin) << "freed before a picture was drawn without it";
    window().capture(engine());
    window().capture(engine());
    EXPECT_EQ(window().loadedSpriteCount(), 0);

    showIcon("icons/coin");
    EXPECT_EQ(window().loadedSpriteCount(), 0) << "loaded before it was drawn";
    window().capture(engine());
    EXPECT_EQ(window().loadedSpriteCount(), withCoin);
}

/// Notes the app's events in the order in which the game hears them.
struct AppEventsHeard final : Component {
    void onAppFocus(bool focused) override { note(focused ? "focus" : "blur"); }
    void onAppPause(bool paused) override { note(paused ? "pause" : "resume"); }

    void note(const char* event) const {
        const std::scoped_lock noting(*guard);
        heard->emplace_back(event);
    }

    std::mutex* guard = nullptr;
    std::vector<std::string>* heard = nullptr;
};

/// The same, in a real window that xdotool works.
class RealWindow : public Picture {
protected:
    /// A button, and a list to drag, on a panel. Both are at rest unless they are touched.
    void showControls() {
        show([this](Object& canvas) {
            addSliced(canvas, "Panel", look::kPanel, {0.3f, 0.3f}, {801, 501});
            addIcon(canvas, "Coin", "icons/coin", {-200, 120}, 90).object().turn(20);
            addButton(canvas, "Button", {.text = "Serve"}, {-200, 0}, [this] { ++clicks; });
            ScrollView& list = addScrollList(canvas, "List", {200, 0}, {200, 300}, 2000);
            addText(*list.content, "Row", "Waffles", {0, -290}, {200, 60});
            AppEventsHeard& events = canvas.add<AppEventsHeard>();
            events.guard = &guard;
            events.heard = &heard;
        });
        ScrollView& list = *findComponent<ScrollView>();
        list.start(watch(list));
    }

    Routine watch(ScrollView& list) {
        while (true) {
            scrolled = list.offset();
            framesRun = frameNumber();
            co_await nextFrame();
        }
    }

    /// Runs the game's own loop on this thread and the player on another, until that one is done.
    void play(Window& shown, const std::function<void()>& player) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
        MixerSpeaker silent(assets);
        LogFile log(device().folder, false);
        catchSignals();
        const std::jthread playing([&] {
            waitForFrames();
            player();
            std::raise(SIGTERM);
        });
        WindowLoop(engine(), shown, silent, log).run();
    }

    void waitForFrames() {
        EXPECT_TRUE(eventually([this, later = framesRun + 3] { return framesRun >= later; }));
    }

    /// The window is gone by now, so there is no last picture to take.
    void TearDown() override {}

    /// From the first pause on.
    std::vector<std::string> eventsSinceThePause() {
        const std::scoped_lock reading(guard);
        const auto pause = std::ranges::find(heard, "pause");
        return {pause == heard.begin() ? pause : pause - 1, heard.end()};
    }

    AssetFolder assets;
    std::mutex guard;
    std::vector<std::string> heard;
    std::atomic<int> clicks = 0;
    std::atomic<float> scrolled = 0;
    std::atomic<long> framesRun = 0;
};

TEST_F(RealWindow, ShowsWhatIsDrawnWithoutADisplay) {
    showControls();
    const Pixels offscreen = pixelsOf(Window(assets, Window::Mode::Offscreen).capture(engine()));
    const VirtualDisplay display(kWidth, kHeight);
    Window shown(assets, Window::Mode::Windowed);
    Pixels onScreen;
    play(shown, [&] { onScreen = display.pixels(); });

    int worst = 0;
    for (std::size_t index = 0; index < onScreen.size(); ++index) {
        for (const int shift : {0, 8, 16}) {
            const auto channel = [&](const Pixels& pixels) {
                return static_cast<int>(pixels[index] >> shift & 0xFF);
            };
            worst = std::max(worst, std::abs(channel(onScreen) - channel(offscreen)));
        }
    }
    EXPECT_THAT(onScreen, testing::Contains(kWhite));
    EXPECT_EQ(worst, 0);
}

TEST_F(RealWindow, TakesClicksDragsAndTheWheelWhenLetterboxedAndRestsWhenHidden) {
    showControls();
    const VirtualDisplay display(kWidth, kHeight);
    Window shown(assets, Window::Mode::Windowed);
    play(shown, [&] {
        const std::string id = std::to_string(std::stol(display.xdotool("search --name Zestivo")));
        // Half the size, below a bar of 100 pixels.
        display.xdotool(fmt::format("windowmove {0} 0 0 windowsize --sync {0} 667 575", id));
        waitForFrames();
        const auto moveTo = [&](int x, int y) {
            display.xdotool(fmt::format("mousemove {} {}", x / 2, y / 2 + 100));
        };

        moveTo(417, 375);
        display.xdotool("click 1");
        EXPECT_TRUE(eventually([&] { return clicks == 1; }));

        moveTo(917, 500);
        display.xdotool("click 5");
        EXPECT_TRUE(eventually([&] { return scrolled > 0; }));
        display.xdotool("mousedown 1");
        waitForFrames();
        const float before = scrolled;
        for (const int y : {450, 350, 250}) {
            moveTo(917, y);
            waitForFrames();
        }
        EXPECT_TRUE(eventually([&] { return scrolled > before + 150; }));
        display.xdotool("mouseup 1");

        display.xdotool("windowunmap --sync " + id);
        EXPECT_TRUE(eventually([&] {
            const long frames = framesRun;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            return framesRun == frames;
        }));
        display.xdotool("windowmap " + id);
        waitForFrames();
    });
    // What is scheduled on the way to the background outlasts the loss of focus.
    const std::vector<std::string> events = eventsSinceThePause();
    ASSERT_GE(events.size(), 3U);
    EXPECT_THAT(std::vector(events.begin(), events.begin() + 3),
                testing::ElementsAre("blur", "pause", "resume"));
}

} // namespace
} // namespace zestivo
