/*
 * Parses the command line of a headless player, where the common options fill one RunOptions and a
 * single subcommand picks what is run. Each verb declares its own options as it is added and gives
 * back an action, which waits in a map until parsing is over and then takes the filled options.
 * The bool it returns becomes the exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <iomanip>
#include <map>
#include <sstream>

#include "app/command_line.h"
#include "playtest/verbs.h"

namespace {

std::chrono::sys_seconds parseDate(const std::string& text) {
    std::tm fields{};
    std::istringstream stream(text);
    if (!(stream >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S"))) {
        throw CLI::ValidationError("--date", "it should look like 2025-06-02T12:00:00");
    }
    // timegm takes the fields as UTC; mktime would move the start by the machine's own time zone.
    return std::chrono::sys_seconds(std::chrono::seconds(timegm(&fields)));
}

} // namespace

int main(int argumentCount, char** arguments) {
    // A limit on the size of files is a full disk, which the game survives.
    std::signal(SIGXFSZ, SIG_IGN);

    zestivo::RunOptions options;
    CLI::App commandLine("Plays Zestivo on a simulated clock, without a display", "zestivo-playtest");
    // A subcommand copies the fallthrough setting when it is added, so this comes before the
    // verbs. It lets a common option such as --seed follow the verb as well.
    commandLine.require_subcommand(1)->fallthrough();
    commandLine.add_option("--data-dir", options.dataFolder, "In place of a fresh temporary folder")
        ->type_name("DIR");
    commandLine
        .add_option("--settings", options.settingsFile, "In place of settings.json in the data folder")
        ->type_name("FILE");
    commandLine.add_option("--seed", options.seed, "The same seed and input give the same run")
        ->type_name("N");
    commandLine
        .add_option_function<std::string>(
            "--date", [&](const std::string& text) { options.date = parseDate(text); },
            "Where the clock starts, in UTC")
        ->type_name("YYYY-MM-DDTHH:MM:SS");
    commandLine.add_flag("--verbose", options.verbose, "Print the log as well");
    commandLine.add_option("--journal", options.journalFile, "Notes each load and commit of the progress")
        ->type_name("FILE");

    std::map<const CLI::App*, zestivo::VerbAction> actions;
    for (const zestivo::Verb& verb : zestivo::verbs()) {
        CLI::App* part = commandLine.add_subcommand(verb.name, verb.summary);
        actions[part] = verb.declare(*part);
    }
    return zestivo::runProgram(commandLine, argumentCount, arguments, [&] {
        return actions.at(commandLine.get_subcommands().front())(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
