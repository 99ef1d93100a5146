/*
 * Declares the bench command's flags and returns the action behind it.
 */
#pragma once

#include "playtest/verbs.h"

namespace zestivo {

VerbAction declareBench(CLI::App& commandLine);

} // namespace zestivo
