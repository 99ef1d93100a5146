/*
 * Turns two command-line verbs into automatic play: one level from prepared progress, or a whole
 * campaign. Each declare function binds its options to a shared struct and returns an action that
 * reads them when it is run. The results go to standard output as one JSON object per line, which
 * print() writes for a level and playWholeGame() for the summary.
 */
#include "playtest/player/play_verbs.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "data/restaurants.h"
#include "engine/core/clock.h"
#include "playtest/player/campaign.h"
#include "playtest/player/saved_games.h"

namespace zestivo {
namespace {

// `skill` is written while the command line is parsed, so it must live until then. The map is
// copied into the callback because the local one is gone by that time; the check admits only its
// names, so at() finds a row.
void addSkillOption(CLI::App& commandLine, Skill& skill) {
    std::map<std::string, Skill> byName;
    for (const Skill& row : kSkills) {
        byName.emplace(row.name, row);
    }
    commandLine
        .add_option_function<std::string>(
            "--skill", [&skill, byName](const std::string& name) { skill = byName.at(name); },
            "Who plays; by default the expert")
        ->check(CLI::IsMember(byName));
}

// Doubled braces stand for single ones in the format, and 83.26 seconds are written as 83.3.
void print(const LevelResult& result) {
    fmt::print(R"({{"restaurant":{},"level":{},"won":{},"stars":{},"key":{},"score":{},"seconds":{:.1f}}})"
               "\n",
               result.restaurant, result.level, result.won, result.stars, result.key, result.score,
               result.seconds);
    // Lets whoever reads the output follow a long campaign level by level.
    std::fflush(stdout);
}

struct LevelOptions {
    LevelSetUp setUp{};
    Skill skill = kExpert;
    std::string upgrades = "none";
    std::string picture;
    double pictureSecond = 20;
};

// Takes a copy of the options, since it fills in `isFullyUpgraded` itself.
bool playOneLevel(const RunOptions& run, LevelOptions options) {
    LevelSetUp& setUp = options.setUp;
    // The restaurant is checked first, so that levels are counted only for one that exists.
    if (!isRestaurant(setUp.restaurant) || setUp.level < 0 || setUp.level >= levelCountOf(setUp.restaurant)) {
        throw std::runtime_error(fmt::format("restaurant {} has no level {}", setUp.restaurant, setUp.level));
    }
    setUp.isFullyUpgraded = options.upgrades == "full";

    GameRun game(run);
    startLevel(game, setUp);
    if (!options.picture.empty()) {
        // If the level is over before that second, this returns at the result popup and the
        // picture shows that instead.
        playUntil(game, options.skill, [&] { return sceneSeconds() >= options.pictureSecond; });
        game.shot(options.picture);
    }
    print(playLevel(game, options.skill));
    game.quit();
    // A lost level counts as done too; the printed line tells how it went.
    return true;
}

bool playWholeGame(const RunOptions& run, const CampaignRules& rules) {
    GameRun game(run);
    // Hands over print() to report the levels, so the summary below comes after their lines.
    const Campaign campaign = playCampaign(game, rules, print);
    fmt::print(R"({{"keys":{},"plays":{},"mostTries":{},"threeStarsFirstTry":{},"gemsSpent":{}}})"
               "\n",
               campaign.keys, campaign.plays.size(), campaign.mostTries(), campaign.threeStarsFirstTry(),
               campaign.gemsSpent);
    game.quit();
    return campaign.hasReachedTheEnd;
}

} // namespace

VerbAction declareLevel(CLI::App& commandLine) {
    // Shared, because the parser writes into these fields and the action reads them after this
    // function has returned.
    const auto options = std::make_shared<LevelOptions>();
    // Rows of kBoosters. Without the option the set-up keeps its -1, and no booster is chosen.
    const std::map<std::string, int> boosters{{"burn-proof", 0}, {"fast-cooking", 1}, {"double-profit", 2}};
    commandLine.add_option("R", options->setUp.restaurant, "5, 2, 4, 8, 3, 0 or 6")->required();
    commandLine.add_option("L", options->setUp.level, "The level within the restaurant, from 0")->required();
    addSkillOption(commandLine, options->skill);
    commandLine.add_option("--upgrades", options->upgrades, "Of the kitchen; by default none")
        ->check(CLI::IsMember({"none", "full"}));
    commandLine.add_option("--booster", options->setUp.booster, "Chosen on the level's popup")
        ->transform(CLI::CheckedTransformer(boosters));
    commandLine.add_flag("--replay", options->setUp.isReplay,
                         "With the targets of a level that has been won");
    commandLine.add_option("--shot", options->picture, "Writes a picture")->type_name("FILE");
    commandLine.add_option("--at", options->pictureSecond, "The second of the picture")
        ->capture_default_str();
    return [options](const RunOptions& run) { return playOneLevel(run, *options); };
}

VerbAction declareCampaign(CLI::App& commandLine) {
    const auto rules = std::make_shared<CampaignRules>();
    addSkillOption(commandLine, rules->skill);
    // The exclamation mark makes it a negative flag: giving it sets `buysUpgrades` to false.
    commandLine.add_flag("!--no-upgrades", rules->buysUpgrades, "Buys only what the kitchen lesson asks for");
    return [rules](const RunOptions& run) { return playWholeGame(run, *rules); };
}

} // namespace zestivo
