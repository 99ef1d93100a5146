/*
 * Parses and runs inside one try block, so that what either throws ends as an exit status and, for
 * failures, one line on standard error.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

namespace zestivo {

int runProgram(CLI::App& commandLine, int argumentCount, char** arguments,
               const std::function<int()>& program) {
    constexpr int kWrongUse = 2;
    try {
        commandLine.parse(argumentCount, arguments);
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        // CLI::Success derives from ParseError, so its handler must come first; otherwise --help
        // would end as wrong use, with status 2.
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", commandLine.get_name(), error.what());
        return kWrongUse;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace zestivo
