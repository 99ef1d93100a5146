/*
 * Registers the command that pictures the game tour by tour, and runs it. The tour names are
 * gathered while the command is declared, so that --only can be checked against them, and parsing
 * fills in the options before the returned action reads them. Each chosen tour then gets a game of
 * its own, and one that throws counts as a failure without ending the run.
 */
#include "playtest/shots/shots.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "playtest/shots/tour.h"

namespace zestivo {
namespace {

struct ShotsOptions {
    std::string folder;
    std::vector<std::string> only;
};

std::vector<TourPlan> allTours() {
    std::vector<TourPlan> tours = worldTours();
    std::ranges::move(levelTours(), std::back_inserter(tours));
    return tours;
}

/// A tour that loses its way leaves a picture of where it stood.
bool walk(const TourPlan& plan, const RunOptions& run, const std::string& folder) {
    // Made outside the try: a game that cannot even start has nothing to picture, so its exception
    // leaves walk().
    Tour tour(run, folder, plan.name);
    try {
        plan.walk(tour);
        return true;
    } catch (const std::exception& error) {
        fmt::print("{}\n", nlohmann::json{{"tour", plan.name}, {"error", error.what()}}.dump());
        tour.take("FAILED");
        return false;
    }
}

bool takeShots(const RunOptions& run, const ShotsOptions& options) {
    if (!run.dataFolder.empty()) {
        throw std::runtime_error("every tour starts from a fresh save, so shots takes no --data-dir");
    }
    std::filesystem::create_directories(options.folder);
    bool allArrived = true;
    for (const TourPlan& plan : allTours()) {
        if (options.only.empty() || std::ranges::count(options.only, plan.name) > 0) {
            // &= still calls walk() after an earlier failure, where && would skip the remaining
            // tours.
            allArrived &= walk(plan, run, options.folder);
        }
    }
    return allArrived;
}

} // namespace

VerbAction declareShots(CLI::App& commandLine) {
    std::vector<std::string> names;
    std::ranges::transform(allTours(), std::back_inserter(names), &TourPlan::name);

    // Shared, because parsing writes into these fields after this function has returned, and the
    // action reads them later still.
    const auto options = std::make_shared<ShotsOptions>();
    commandLine.add_option("DIR", options->folder, "Where the pictures go")->required();
    commandLine.add_option("--only", options->only, "The tours to take; by default all")
        ->check(CLI::IsMember(names));
    return [options](const RunOptions& run) { return takeShots(run, *options); };
}

} // namespace zestivo
