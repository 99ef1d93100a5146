#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace zestivo {

/// Parses the arguments and then runs `program`. Whatever goes wrong in either becomes one line on standard
/// error. Returns the process's exit status.
int runProgram(CLI::App& commandLine, int argumentCount, char** arguments,
               const std::function<int()>& program);

} // namespace zestivo
