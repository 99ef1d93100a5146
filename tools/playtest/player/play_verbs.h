/*
 * Declares two verbs' options and returns the action for each.
 */
#pragma once

#include "playtest/verbs.h"

namespace zestivo {

VerbAction declareLevel(CLI::App& commandLine);
VerbAction declareCampaign(CLI::App& commandLine);

} // namespace zestivo
