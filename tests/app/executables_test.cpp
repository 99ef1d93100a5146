/*
 * Runs the built programs as child processes and judges them from outside: by exit status, by what
 * they print and by the files they leave. `start` launches a program inside the fixture's data
 * folder, and `expectRefusal` builds on it for runs that must fail. The fixture takes the
 * inherited displays away, so the test that needs a window makes a `VirtualDisplay` first.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

#include "app/close_button.h"
#include "platform/asset_folder.h"
#include "playtest/virtual_display.h"

namespace zestivo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using Words = std::vector<std::string>;

class Executables : public testing::Test {
protected:
    Executables() {
        unsetenv("DISPLAY");
        setenv("WAYLAND_DISPLAY", "none", 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
    }

    /// From the data folder, so that the game has to find its assets by itself.
    ChildProcess start(const char* program, Words arguments, const std::string& input = {}) const {
        arguments.insert(arguments.begin(),
                         {"env", "--chdir", data.path(), executableFolder() / program, "--data-dir", "."});
        return ChildProcess(arguments, input);
    }

    void expectRefusal(const Words& arguments, const std::string& reason) const {
        ChildProcess game = start("zestivo", arguments);
        EXPECT_THAT(game.exitStatus(), testing::AnyOf(1, 2)) << reason;
        // The pattern has to match the whole error text, and its only newline stands at the end,
        // so a second line would fail.
        EXPECT_THAT(game.errors(), AllOf(MatchesRegex("zestivo: [^\n]*\n"), HasSubstr(reason)));
    }

    TemporaryFolder data;
};

TEST_F(Executables, TheGameSaysInOneLineWhyItCannotStart) {
    expectRefusal({"--louder"}, "--louder");
    expectRefusal({"--settings", "/nowhere/mine.json"}, "mine.json");
    expectRefusal({}, "no display");
    // The temporary stream closes at the end of this statement, so the unfinished JSON is on disk
    // before the game starts.
    std::ofstream(data.path() / "settings.json") << "{";
    expectRefusal({}, "settings.json");
}

TEST_F(Executables, TheGameRunsOnceAFolderAndQuitsQuietlyOnASignalOrAClosedWindow) {
    const VirtualDisplay display(800, 600);
    const std::filesystem::path writeAheadLog = data.path() / "progress.db-wal";
    constexpr int kCloseButton = 0;
    for (const int signal : {SIGINT, SIGTERM, kCloseButton}) {
        ChildProcess game = start("zestivo", {});
        // The write-ahead log shows that the first game has opened its store. Without this wait
        // the second game could get to the folder first and not be refused.
        ASSERT_TRUE(eventually([&] { return exists(writeAheadLog); })) << game.errors();
        expectRefusal({}, "already running");

        signal == kCloseButton ? pressCloseButton(display.xdotool("search --name Zestivo"))
                               : game.signal(signal);
        EXPECT_EQ(game.exitStatus(), 0);
        EXPECT_EQ(game.output() + game.errors(), "");
        // SQLite deletes this log when the last connection closes cleanly.
        EXPECT_FALSE(exists(writeAheadLog)) << "the store was not closed";
    }
}

TEST_F(Executables, DriveAnswersEveryLineAndKeepsProgressBetweenRuns) {
    const std::string png = data.path() / "a picture.png";
    ChildProcess first =
        start("zestivo-playtest", {"drive"},
              "set Sample 7\nstep 2\ntap 5 5\nbackground\nforeground\nshot " + png + "\ntree\nquit\n");
    EXPECT_EQ(first.exitStatus(), 0) << first.errors();
    // Eight commands went in, from set to quit, so exactly eight lines of success must come out.
    EXPECT_THAT(first.output(), MatchesRegex("(\\{\"ok\":true[^\n]*\n){8}"));
    EXPECT_THAT(first.output(), HasSubstr(R"("scene":"-StartScene")"));
    EXPECT_THAT(contentsOf(png), testing::StartsWith("\x89PNG"));

    // The first four commands are faulty and get an error line each. The two reads after them
    // still work: 7 is what the first run set, and the unknown name gives null.
    ChildProcess second = start("zestivo-playtest", {"drive"},
                                "fly\nstep many\ntap 1\nshot /nowhere/a.png\nget Sample\nget Nothing\n");
    EXPECT_EQ(second.exitStatus(), 1);
    EXPECT_THAT(
        second.output(),
        MatchesRegex("(\\{\"ok\":false,\"error\":[^\n]*\n){4}[^\n]*\"value\":7.\n[^\n]*\"value\":null.\n"));
}

TEST_F(Executables, ShotsDrawEveryTourWithoutAFault) {
    const std::filesystem::path folder = data.path() / "shots";
    // Every tour starts from a fresh save of its own.
    ChildProcess shots({executableFolder() / "zestivo-playtest", "shots", folder});
    ASSERT_EQ(shots.exitStatus(), 0) << shots.errors();

    int pictures = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_THAT(contentsOf(entry.path()), testing::StartsWith("\x89PNG")) << entry.path();
        ++pictures;
    }
    // One line a picture, each naming its file.
    EXPECT_EQ(std::ranges::count(shots.output(), '\n'), pictures);
    // With an empty folder the count above would pass as zero against zero.
    EXPECT_GT(pictures, 0);
}

} // namespace
} // namespace zestivo
