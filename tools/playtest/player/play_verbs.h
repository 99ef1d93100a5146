#pragma once

#include "playtest/verbs.h"

namespace zestivo {

VerbAction declareLevel(CLI::App& commandLine);

} // namespace zestivo
