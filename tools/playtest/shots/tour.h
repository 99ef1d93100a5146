#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/game_run.h"

namespace zestivo {

/// A fresh game that is walked through some of its screens, to take a named picture of each.
class Tour : public GameRun {
public:
    Tour(const RunOptions& options, std::filesystem::path folder, std::string name);

    /// Writes "TOUR-NAME.png" of this very frame.
    void take(std::string_view name);
    /// The same once whatever is opening has come to rest.
    void takeSettled(std::string_view name);
    /// Presses the button as soon as it is ready, and takes what that opens.
    void open(std::string_view button, std::string_view name);
    /// Presses the button as soon as it is ready, and waits for what that closes.
    void leaveBy(std::string_view button);
    /// Throws if it is never shown.
    void waitFor(std::string_view pathEnd);

private:
    std::filesystem::path folder_;
    std::string name_;
};

struct TourPlan {
    std::string name;
    std::function<void(Tour&)> walk;
};

/// The screens outside the kitchens.
std::vector<TourPlan> worldTours();
/// The kitchens, and all that opens over them.
std::vector<TourPlan> levelTours();

} // namespace zestivo
