/*
 * Declares the function that adds the picture-taking options and returns their action.
 */
#pragma once

#include "playtest/verbs.h"

namespace zestivo {

VerbAction declareShots(CLI::App& commandLine);

} // namespace zestivo
