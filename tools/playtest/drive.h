#pragma once

#include <iosfwd>

#include "playtest/verbs.h"

namespace zestivo {

/// Answers each line of `commands` with a line of JSON, until `quit` or the end; true if every one was done.
bool drive(GameRun& run, std::istream& commands, std::ostream& answers);

VerbAction declareDrive(CLI::App& commandLine);

} // namespace zestivo
