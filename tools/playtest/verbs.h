#pragma once

#include <functional>
#include <span>

#include "playtest/game_run.h"

namespace CLI {
class App;
}

namespace zestivo {

/// Does a verb's work, and tells whether all of it went right.
using VerbAction = std::function<bool(const RunOptions&)>;

/// One thing that zestivo-playtest can be asked to do.
struct Verb {
    const char* name;
    const char* summary;
    /// Adds the verb's own options to its part of the command line.
    VerbAction (*declare)(CLI::App& commandLine);
};

std::span<const Verb> verbs();

} // namespace zestivo
