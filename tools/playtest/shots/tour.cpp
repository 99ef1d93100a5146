/*
 * Turns the steps of a driven game into named pictures. A button is pressed once it is ready, then
 * a fixed settling time passes before the picture is taken or the next step begins. A wait that
 * runs out throws, which ends the tour.
 */
#include "playtest/shots/tour.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "playtest/sight.h"

namespace zestivo {
namespace {

constexpr double kSettleSeconds = 1.2;
/// Some popups come only when a whole level has run out.
constexpr double kLongestWaitSeconds = 400;

} // namespace

Tour::Tour(const RunOptions& options, std::filesystem::path folder, std::string name)
    : GameRun(options), folder_(std::move(folder)), name_(std::move(name)) {}

void Tour::take(std::string_view name) {
    // Tour "menu" and picture "profile" give menu-profile.png, so a name used twice in one tour
    // would write to the same file.
    const std::filesystem::path file = folder_ / fmt::format("{}-{}.png", name_, name);
    shot(file);
    fmt::print("{}\n", nlohmann::json{{"shot", file.string()}}.dump());
}

void Tour::takeSettled(std::string_view name) {
    stepSeconds(kSettleSeconds);
    take(name);
}

void Tour::open(std::string_view button, std::string_view name) {
    pressWhenReady(button);
    takeSettled(name);
}

void Tour::leaveBy(std::string_view button) {
    pressWhenReady(button);
    stepSeconds(kSettleSeconds);
}

void Tour::waitFor(std::string_view pathEnd) {
    // Only active objects are found, so one that exists but is switched off keeps this waiting.
    if (!stepUntil([&] { return static_cast<bool>(findByPath(pathEnd)); }, kLongestWaitSeconds)) {
        throw std::runtime_error(fmt::format("{} was never shown", pathEnd));
    }
}

} // namespace zestivo
