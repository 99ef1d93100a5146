#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "playtest/game_run.h"
#include "playtest/sight.h"

namespace zestivo {

/// A test that plays the whole game on a fresh data folder, and has GameRun's operations as its own:
///     step();
///     pressWhenReady("Settings");
///     EXPECT_TRUE(stepUntil([] { return isTextShown("Music"); }));
/// A fixture that needs other options passes them to the constructor.
class Scenario : public testing::Test, public GameRun {
protected:
    using GameRun::GameRun;

    /// A failed test leaves a picture of where it ended.
    void TearDown() override {
        if (HasFailure() && isRunning()) {
            const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
            const std::filesystem::path png =
                testing::TempDir() + "zestivo-" + test.substr(0, test.find('/')) + ".png";
            shot(png);
            std::cout << "The last picture is " << png.string() << '\n';
        }
    }
};

/// Keeps a picture for a person to look at, in the folder that ZESTIVO_TUTORIAL_SHOTS names, if it is set.
inline void keepPicture(GameRun& game, const std::string& name) {
    if (const char* folder = std::getenv("ZESTIVO_TUTORIAL_SHOTS")) {
        game.shot(std::filesystem::path(folder) / (name + ".png"));
    }
}

} // namespace zestivo
