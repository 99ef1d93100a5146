#include "playtest/bench/bench.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>
#include <unordered_set>

#include "data/restaurants.h"
#include "platform/asset_folder.h"
#include "playtest/bench/bare_loop.h"
#include "playtest/bench/kitchen_visits.h"
#include "playtest/bench/logic_timing.h"
#include "playtest/bench/measures.h"
#include "playtest/player/campaign.h"
#include "playtest/virtual_display.h"

namespace zestivo {
namespace {

using Json = nlohmann::json;
using Seconds = std::chrono::duration<double>;

constexpr int kDisplayWidth = 1334;
/// Room for the bare loop's window above the game's, which opens in the middle, and none below it.
constexpr int kDisplayHeight = 3 * 750;
constexpr int kBareFrames = 300;
constexpr int kRounds = 2;
/// A blank window or the empty screen has a handful of colours; a drawn picture has hundreds.
constexpr std::size_t kPictureColours = 64;
constexpr std::size_t kEveryNthPixel = 97;
constexpr Seconds kLongestWaitForPicture{20};
constexpr std::chrono::milliseconds kLookEvery{2};
constexpr std::chrono::seconds kBusyWatch{2};

/// Which part of the bench this process does: a child does one, in its own process and window.
struct BenchOptions {
    bool bareLoop = false;
    bool visitKitchens = false;
};

bool showsPicture(const VirtualDisplay& display) {
    const std::vector<std::uint32_t> pixels = display.pixels();
    std::unordered_set<std::uint32_t> colours;
    for (std::size_t index = 0; index < pixels.size(); index += kEveryNthPixel) {
        colours.insert(pixels[index]);
    }
    return colours.size() >= kPictureColours;
}

/// From the start of the command to the first picture that it shows; the command runs on afterwards.
double secondsToFirstPicture(const VirtualDisplay& display, ChildProcess& child,
                             std::chrono::steady_clock::time_point started) {
    while (!showsPicture(display)) {
        if (std::chrono::steady_clock::now() - started > kLongestWaitForPicture) {
            throw std::runtime_error("no picture came up: " + child.errors());
        }
        std::this_thread::sleep_for(kLookEvery);
    }
    return Seconds(std::chrono::steady_clock::now() - started).count();
}

/// Runs this program again for one part of the bench, and reads the line of JSON that it prints.
Json runPart(const RunOptions& run, const std::string& part, double* firstPicture = nullptr,
             const VirtualDisplay* display = nullptr) {
    const TemporaryFolder data;
    const auto started = std::chrono::steady_clock::now();
    ChildProcess child({executableFolder() / "zestivo-playtest", "--data-dir", data.path(), "--seed",
                        std::to_string(run.seed), "bench", part});
    if (firstPicture) {
        *firstPicture = secondsToFirstPicture(*display, child, started);
    }
    if (child.exitStatus() != 0) {
        throw std::runtime_error(part + " failed: " + child.errors());
    }
    return Json::parse(child.output());
}

/// The processor time that the process has used so far, from the kernel's count of clock ticks.
double processorSecondsOf(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string field;
    // The name in the second field has no spaces here; the times are the fourteenth and fifteenth.
    constexpr int kUserTimeField = 14;
    for (int index = 1; index < kUserTimeField && stat >> field; ++index) {
    }
    double userTicks = 0;
    double systemTicks = 0;
    stat >> userTicks >> systemTicks;
    return (userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// How busy the process keeps one core over a while, from 0 to 1.
double shareOfCore(pid_t process) {
    const double before = processorSecondsOf(process);
    std::this_thread::sleep_for(kBusyWatch);
    return (processorSecondsOf(process) - before) / Seconds(kBusyWatch).count();
}

/// The first picture of the real game, and how busy it is before and after its window is hidden.
Json launchTheGame(const VirtualDisplay& display) {
    const TemporaryFolder data;
    const auto started = std::chrono::steady_clock::now();
    ChildProcess game({executableFolder() / "zestivo", "--data-dir", data.path()});
    const double firstPicture = secondsToFirstPicture(display, game, started);
    const double shownShare = shareOfCore(game.id());
    const std::string window = display.xdotool(fmt::format("search --pid {}", game.id()));
    display.xdotool("windowunmap " + window.substr(0, window.find('\n')));
    const double hiddenShare = shareOfCore(game.id());
    game.signal(SIGTERM);
    game.exitStatus();
    return {{"firstPictureSeconds", firstPicture},
            {"shownCorePercent", shownShare * 100},
            {"minimisedCorePercent", hiddenShare * 100}};
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Json timeCampaign(const RunOptions& run) {
    const double processorBefore = processorSeconds();
    const auto started = std::chrono::steady_clock::now();
    GameRun game(run);
    const Campaign campaign = playCampaign(game, {});
    game.quit();
    if (!campaign.hasReachedTheEnd) {
        throw std::runtime_error("the campaign did not reach the end");
    }
    return {{"campaignSeconds", Seconds(std::chrono::steady_clock::now() - started).count()},
            {"campaignProcessorSeconds", processorSeconds() - processorBefore}};
}

Json timeLogic(const RunOptions& run) {
    bench::LogicTiming busiest;
    double worst = 0;
    for (const RestaurantInfo& restaurant : kRestaurants) {
        const bench::LogicTiming timing = bench::timeKitchenLogic(run, restaurant.number);
        if (timing.medianMicroseconds > busiest.medianMicroseconds) {
            busiest = timing;
        }
        worst = std::max(worst, timing.worstMilliseconds);
    }
    return {{"logicMicros", busiest.medianMicroseconds},
            {"busiestKitchen", restaurantInfo(busiest.restaurant).sceneName},
            {"worstFrameMillis", worst}};
}

Json measureOnDisplay(const RunOptions& run) {
    const VirtualDisplay display(kDisplayWidth, kDisplayHeight);
    double bareFirstPicture = 0;
    const Json bare = runPart(run, "--bare-loop", &bareFirstPicture, &display);
    Json figures = launchTheGame(display);
    const Json visits = runPart(run, "--visit-kitchens");

    const std::vector<double> draws = visits["drawMillis"];
    const std::vector<double> bareDraws = visits["bareMillis"];
    const std::vector<double> resident = visits["residentMiB"];
    std::size_t dearest = 0;
    for (std::size_t index = 0; index < draws.size(); ++index) {
        if (draws[index] / bareDraws[index] > draws[dearest] / bareDraws[dearest]) {
            dearest = index;
        }
    }
    figures.update({{"drawMillis", draws[dearest]},
                    {"bareLoopMillis", bareDraws[dearest]},
                    {"drawRatio", draws[dearest] / bareDraws[dearest]},
                    {"dearestKitchenToDraw", kRestaurants[dearest].sceneName},
                    {"bareFirstPictureSeconds", bareFirstPicture},
                    {"residentMiB", resident.back()},
                    {"residentGrowthMiB", resident.back() - resident.front()},
                    {"bareResidentMiB", bare["residentMiB"]}});
    return figures;
}

bool runBench(const RunOptions& run, const BenchOptions& options) {
    if (options.bareLoop) {
        bench::BareLoop bare;
        const double frame = bare.drawFrames(kBareFrames);
        fmt::print("{}\n", Json{{"frameMillis", frame}, {"residentMiB", bench::residentMebibytes()}}.dump());
        return true;
    }
    if (options.visitKitchens) {
        const bench::KitchenVisits visits = bench::visitKitchens(run, kRounds);
        const Json figures{{"drawMillis", visits.drawMilliseconds},
                           {"bareMillis", visits.bareMilliseconds},
                           {"residentMiB", visits.residentMebibytes}};
        fmt::print("{}\n", figures.dump());
        return true;
    }
    Json figures = timeLogic(run);
    figures.update(timeCampaign(run));
    figures.update(measureOnDisplay(run));
    fmt::print("{}\n", figures.dump());
    return true;
}

} // namespace

VerbAction declareBench(CLI::App& commandLine) {
    const auto options = std::make_shared<BenchOptions>();
    // The bench starts itself again for these, so that each is measured in a process of its own.
    commandLine.add_flag("--bare-loop", options->bareLoop)->group("");
    commandLine.add_flag("--visit-kitchens", options->visitKitchens)->group("");
    return [options](const RunOptions& run) { return runBench(run, *options); };
}

} // namespace zestivo
