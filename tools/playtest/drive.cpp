/*
 * Turns lines of text into actions on a running game and answers each with one line of JSON. A
 * line is trimmed and split into a name and the rest, the name is looked up in a table, and the
 * function found there works on the game and may add fields to the answer. Whatever is thrown on
 * the way becomes an answer with "ok" false, so one bad command does not end the session.
 */
#include "playtest/drive.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "playtest/scene_tree.h"

namespace zestivo {
namespace {

using Json = nlohmann::ordered_json;

/// What a command is given: the game, the rest of its line, and its answer to add to.
struct Call {
    GameRun& run;
    std::string rest;
    Json& answer;

    template <class Number>
    Number number() const {
        return parse<Number>(rest);
    }

    // Splits at the first run of spaces: "100  200" has its space at 3 and its second word at 5.
    // When there is no second word, both searches are clamped to the length and the second string
    // is empty, which parse() then refuses if a number is wanted.
    std::pair<std::string, std::string> twoWords() const {
        const std::size_t space = std::min(rest.find(' '), rest.size());
        const std::size_t second = std::min(rest.find_first_not_of(' ', space), rest.size());
        return {rest.substr(0, space), rest.substr(second)};
    }

    Vec2 point() const {
        const auto [x, y] = twoWords();
        return {parse<float>(x), parse<float>(y)};
    }

    // The whole word must be the number: "12x" leaves a rest, "1.5" does so for an int, and an
    // empty word or one out of range is an error. from_chars also accepts "inf" and "nan" for a
    // float, which is why the value must be finite.
    template <class Number>
    static Number parse(const std::string& word) {
        Number value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            throw std::runtime_error(fmt::format("\"{}\" is not a number that fits here", word));
        }
        return value;
    }
};

// The arguments are the usage text, and whether they are empty also decides if the command takes
// any.
struct Command {
    std::string_view name;
    std::string_view arguments;
    void (*perform)(const Call&);
};

// A key that is not stored gives JSON null, which sets it apart from a stored 0 or an empty text.
Json storedValue(const std::string& key) {
    switch (preferences::kindOf(key)) {
        case preferences::Kind::Int:
            return preferences::getInt(key);
        case preferences::Kind::Float:
            return preferences::getFloat(key);
        case preferences::Kind::Text:
            return preferences::getText(key);
        case preferences::Kind::Missing:
            break;
    }
    return nullptr;
}

std::string upperCase(std::string text) {
    // The letter is taken as unsigned because toupper is undefined for negative values other than
    // EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

void step(const Call& call) {
    const int frames = call.number<int>();
    // The loop in GameRun::step would pass over a negative count in silence; here it becomes an
    // error. Zero is allowed and runs nothing.
    if (frames < 0) {
        throw std::runtime_error("time does not run backwards");
    }
    call.run.step(frames);
}

/// What has started since the last time it was asked, and what loops now.
void tellHeard(const Call& call) {
    RecordingSpeaker& speaker = call.run.speaker();
    call.answer["started"] = speaker.played();
    call.answer["looping"] = speaker.looping();
    // Forgetting comes after the copy into the answer, so each sound is told as started in one
    // answer only.
    speaker.forgetPlayed();
}

void storeNumber(const Call& call) {
    const auto [key, value] = call.twoWords();
    preferences::setInt(key, Call::parse<int>(value));
}

// The one list of commands: answerTo() searches it and declareDrive() prints it, so a new entry is
// at once usable and in the help.
constexpr Command kCommands[] = {
    {"step", "N", step},
    {"down", "X Y", [](const Call& call) { call.run.down(call.point()); }},
    {"move", "X Y", [](const Call& call) { call.run.move(call.point()); }},
    {"up", "", [](const Call& call) { call.run.up(); }},
    {"tap", "X Y", [](const Call& call) { call.run.tap(call.point()); }},
    {"wheel", "NOTCHES", [](const Call& call) { call.run.wheel(call.number<float>()); }},
    {"key", "NAME", [](const Call& call) { call.run.key(upperCase(call.rest)); }},
    {"press", "END/OF/PATH", [](const Call& call) { call.run.pressWhenReady(call.rest); }},
    {"tree", "", [](const Call& call) { call.answer.update(sceneTree()); }},
    {"heard", "", tellHeard},
    {"get", "KEY", [](const Call& call) { call.answer["value"] = storedValue(call.rest); }},
    {"set", "KEY INTEGER", storeNumber},
    {"scene", "NAME", [](const Call& call) { loadScene(call.rest); }},
    {"shot", "FILE", [](const Call& call) { call.run.shot(call.rest); }},
    {"background", "", [](const Call& call) { call.run.background(); }},
    {"foreground", "", [](const Call& call) { call.run.foreground(); }},
    {"quit", "", [](const Call& call) { call.run.quit(); }},
};

Json answerTo(GameRun& run, const std::string& name, const std::string& rest) {
    try {
        const Command* command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands)) {
            throw std::runtime_error("no such command: " + name);
        }
        // Tests only that arguments are there when they are wanted and absent when not; their
        // number and form are left to the command itself.
        if (rest.empty() != command->arguments.empty()) {
            throw std::runtime_error(fmt::format("usage: {} {}", name, command->arguments));
        }
        Json answer{{"ok", true}};
        // The command gets the answer by reference. If it throws halfway, the fields it has added
        // are dropped with the answer.
        command->perform({run, rest, answer});
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

} // namespace

bool drive(GameRun& run, std::istream& commands, std::ostream& answers) {
    bool allDone = true;
    // The game is asked first, so that after `quit` no further line is read or waited for.
    for (std::string line; run.isRunning() && std::getline(commands, line);) {
        // On a line of blanks nothing is found, and npos + 1 wraps to 0, so the whole line is
        // erased and then skipped as nameless.
        std::istringstream words(line.erase(line.find_last_not_of(" \t\r") + 1));
        std::string name;
        std::string rest;
        std::getline(words >> name >> std::ws, rest);
        if (name.empty()) {
            continue;
        }
        const Json answer = answerTo(run, name, rest);
        allDone = allDone && answer["ok"].get<bool>();
        // endl flushes, so a program that waits for this answer before its next command gets it at
        // once. Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allDone;
}

VerbAction declareDrive(CLI::App& commandLine) {
    std::string help = "Commands:";
    for (const Command& command : kCommands) {
        help += fmt::format("\n  {} {}", command.name, command.arguments);
    }
    commandLine.footer(help);

    return [](RunOptions options) {
        // Today, so that a time server agrees; always its noon, so that a run can be repeated.
        const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        // Cutting the time to whole days gives midnight UTC, and twelve hours more give noon. A
        // date given in the options wins.
        options.date = options.date.value_or(today + std::chrono::hours(12));
        GameRun run(options);
        const bool allDone = drive(run, std::cin, std::cout);
        // The input may end without `quit`, and the destructor alone would end the game as a kill
        // does.
        if (run.isRunning()) {
            run.quit();
        }
        return allDone;
    };
}

} // namespace zestivo
