/*
 * Turns the command line into options and plays one game with them. Parsing fills the Options
 * object in main(), and only after that does runProgram() call play(), which reads it. play()
 * builds the data folder, settings, log and devices first, then the game on top of them, and stays
 * in the window loop until that returns.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "platform/asset_folder.h"
#include "platform/curl_network.h"
#include "platform/desktop_device.h"
#include "platform/log_file.h"
#include "platform/mixer_speaker.h"
#include "platform/storage/data_folder.h"
#include "platform/video/window.h"
#include "platform/window_loop.h"

namespace zestivo {
namespace {

struct Options {
    std::string dataFolder;
    std::string settingsFile;
    bool fullscreen = false;
    bool verbose = false;
};

int play(const Options& options) {
    catchSignals();
    // An empty option means that --data-dir was not given.
    const DataFolder folder(options.dataFolder.empty() ? defaultDataFolder().string() : options.dataFolder);
    // Settings come into force before the game is constructed.
    applySettings(options.settingsFile, folder.path());
    LogFile log(folder.path(), options.verbose);

    // Locals are destroyed in reverse order, so the game goes first, then the devices it refers
    // to, and the assets after the window and speaker that were built from them.
    AssetFolder assets;
    Window window(assets, options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
    MixerSpeaker speaker(assets);
    CurlNetwork network;
    DesktopDevice device(folder.path(), window, speaker);

    Game game({assets, speaker, network, device}, std::random_device()());
    WindowLoop(game.engine(), window, speaker, log).run();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace zestivo

int main(int argumentCount, char** arguments) {
    zestivo::Options options;
    CLI::App commandLine("Zestivo, a time-management cooking game", "zestivo");
    // The two literals are joined at compile time, so the macro has to be a string literal.
    commandLine.set_version_flag("--version", "Zestivo " ZESTIVO_VERSION);
    commandLine.add_option("--data-dir", options.dataFolder, "Where progress and the log are kept")
        ->type_name("DIR");
    commandLine
        .add_option("--settings", options.settingsFile, "In place of settings.json in the data folder")
        ->type_name("FILE");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen; F11 switches while playing");
    commandLine.add_flag("--verbose", options.verbose, "Print the log as well");
    return zestivo::runProgram(commandLine, argumentCount, arguments, [&] { return zestivo::play(options); });
}
