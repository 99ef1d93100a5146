/*
 * Declares the tuning verbs that the table in verbs.cpp lists.
 */
#pragma once

#include "playtest/verbs.h"

namespace zestivo {

VerbAction declareTune(CLI::App& commandLine);
VerbAction declareBalance(CLI::App& commandLine);
VerbAction declareChart(CLI::App& commandLine);

} // namespace zestivo
