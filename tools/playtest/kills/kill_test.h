/*
 * Offers the kill test as a verb of the playtest program.
 */
#pragma once

#include "playtest/verbs.h"

namespace zestivo {

VerbAction declareKills(CLI::App& commandLine);

} // namespace zestivo
