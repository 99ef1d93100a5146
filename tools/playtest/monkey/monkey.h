/*
 * Declares the verb that plays at random and checks progress.
 */
#pragma once

#include "playtest/verbs.h"

namespace zestivo {

VerbAction declareMonkey(CLI::App& commandLine);

} // namespace zestivo
