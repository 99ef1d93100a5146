/*
 * Plays the game with random gestures for a budget of game time, cut into stretches that each have
 * their own game, seed and starting save. After each gesture the stored progress is checked, and
 * at intervals an automatic player has to win a level. A finding is printed as one line of JSON
 * and ends its stretch, and the next stretch then begins. Frames and findings add up in one tally,
 * which decides whether the run succeeded.
 */
#include "playtest/monkey/monkey.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <nlohmann/json.hpp>

#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "playtest/game_run.h"
#include "playtest/monkey/progress_watch.h"
#include "playtest/monkey/random_hand.h"
#include "playtest/monkey/save_set_up.h"
#include "playtest/player/level_player.h"
#include "playtest/player/navigator.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

constexpr long kFramesPerMinute = 60L * GameRun::kFramesPerSecond;
/// Each stretch of random play begins from a new save.
constexpr double kStretchMinutes = 20;
/// How often the automatic player shows that the game can still be won from where it is.
constexpr double kMinutesBetweenWins = 4;
constexpr int kTriesToWin = 3;
/// Each stretch has seeds of its own, so that any one of them plays the same again.
constexpr std::uint64_t kStretchesPerSeed = 1'000'000;

struct Tally {
    long frames = 0;
    int faults = 0;
    int stuck = 0;
};

// Has to equal the number of SaveKind values, because a remainder by it is cast to that enum.
constexpr int kSaveKinds = 3;

/// Where and how a stretch begins: each kind of save in turn, and every kitchen in turn. A fresh install
/// begins where the game does.
struct Stretch {
    int number;
    SaveKind save;
    int restaurant;

    // Counted 7 gives 7 % 3 = 1, JustArrived, and 7 / 3 = 2, the kitchen at index 2 if there are
    // that many. The fields are initialised in the order they are declared, so save has to stay
    // above restaurant, which reads it.
    explicit Stretch(int counted)
        : number(counted),
          save(static_cast<SaveKind>(counted % kSaveKinds)),
          restaurant(save == SaveKind::FreshInstall
                         ? kRestaurants.front().number
                         : kRestaurants[counted / kSaveKinds % kRestaurants.size()].number) {}
};

/// Plays stretch after stretch at random, and tells of whatever goes wrong in a way that can be played again.
class Monkey {
public:
    Monkey(const RunOptions& run, double minutes)
        : run_(run), budget_(std::lround(minutes * static_cast<double>(kFramesPerMinute))) {}

    // The loop ends only because playStretch adds its frames to the tally on each way out; a new
    // return there has to call count too.
    Tally play() {
        for (int counted = 0; tally_.frames < budget_; ++counted) {
            playStretch(Stretch(counted));
        }
        return tally_;
    }

private:
    void playStretch(const Stretch& stretch) {
        RunOptions options = run_;
        // A folder named by the caller is dropped, so that stretches don't inherit each other's
        // progress.
        options.dataFolder.clear();
        // Seed 3 and stretch 12 give 3000012. Two run seeds can't share a stretch seed while the
        // stretch numbers stay below a million.
        options.seed = run_.seed * kStretchesPerSeed + static_cast<std::uint64_t>(stretch.number);
        std::mt19937_64 random(options.seed);
        GameRun game(options);
        const int level = storeSave(stretch.save, stretch.restaurant, random);
        // Comes after the save is stored, so that the save is the baseline; otherwise the watch
        // would compare it with the end of the previous stretch.
        watch_.reset();

        // The last stretch gets only what is left of the budget. The end is looked at between
        // acts, so a stretch can run somewhat past it.
        const long budget =
            std::min(budget_ - tally_.frames, std::lround(kStretchMinutes * kFramesPerMinute));
        const long end = game.frames() + budget;
        long nextWin = std::lround(kMinutesBetweenWins * kFramesPerMinute);
        try {
            // A fresh install isn't taken to a level: the random hand has to find its own way from
            // the start of the game.
            if (stretch.save != SaveKind::FreshInstall && !asPlayer(game, stretch, [&] {
                    goToLevel(game, stretch.restaurant, level);
                    return true;
                })) {
                return count(game);
            }
            RandomHand hand(game, random);
            while (game.frames() < end) {
                hand.act();
                if (!isSound(game, stretch)) {
                    return count(game);
                }
                if (game.frames() >= nextWin) {
                    // Set before the automatic player begins, so the frames it uses count towards
                    // the next interval.
                    nextWin = game.frames() + std::lround(kMinutesBetweenWins * kFramesPerMinute);
                    if (!asPlayer(game, stretch, [&] { return winFromHere(game, stretch.restaurant); })) {
                        return count(game);
                    }
                }
            }
        } catch (const std::exception& error) {
            // Exceptions from the automatic player are caught in asPlayer and count as stuck, so
            // those that arrive here come from the random hand or the checks.
            report("fault", fmt::format("the game threw: {}", error.what()), game, stretch);
            ++tally_.faults;
        }
        count(game);
    }

    bool isSound(GameRun& game, const Stretch& stretch) {
        if (const std::optional<std::string> fault = watch_.check()) {
            report("fault", *fault, game, stretch);
            ++tally_.faults;
            return false;
        }
        return true;
    }

    /// The automatic player's failures are the game's being stuck.
    bool asPlayer(GameRun& game, const Stretch& stretch, const std::function<bool()>& plays) {
        bool done = false;
        try {
            done = plays();
        } catch (const std::exception& error) {
            report("stuck", error.what(), game, stretch);
            ++tally_.stuck;
            isSound(game, stretch);
            return false;
        }
        if (!done) {
            report("stuck", fmt::format("no level was won in {} tries", kTriesToWin), game, stretch);
            ++tally_.stuck;
        }
        return done && isSound(game, stretch);
    }

    /// The level that is running, or else the kitchen's first.
    static bool winFromHere(GameRun& game, int restaurant) {
        for (int attempt = 0; attempt < kTriesToWin; ++attempt) {
            if (!isLevelRunning()) {
                goToLevel(game, restaurant, 0);
            }
            const bool won = playLevel(game).won;
            // Done after a win too, so the random hand goes on from the world. After a loss, the
            // next try goes to the kitchen's first level.
            goToWorld(game);
            if (won) {
                return true;
            }
        }
        return false;
    }

    void report(std::string_view kind, std::string_view what, const GameRun& game,
                const Stretch& stretch) const {
        // The seed is the one given to the run, not the one worked out for the stretch; together
        // with the stretch number it leads back to the same game.
        const nlohmann::ordered_json line{{kind, what},
                                          {"seed", run_.seed},
                                          {"stretch", stretch.number},
                                          {"frame", game.frames()},
                                          {"restaurant", stretch.restaurant}};
        fmt::print("{}\n", line.dump());
        // Without the flush, a line could be lost in the buffer if the process died later on.
        std::fflush(stdout);
    }

    void count(const GameRun& game) { tally_.frames += game.frames(); }

    RunOptions run_;
    long budget_;
    Tally tally_;
    ProgressWatch watch_;
};

bool playAtRandom(const RunOptions& run, double minutes) {
    const Tally tally = Monkey(run, minutes).play();
    // The division is between whole numbers, so a run of 9 minutes and 59 seconds prints 9.
    fmt::print(R"({{"minutes":{},"faults":{},"stuck":{}}})"
               "\n",
               tally.frames / kFramesPerMinute, tally.faults, tally.stuck);
    return tally.faults == 0 && tally.stuck == 0;
}

} // namespace

VerbAction declareMonkey(CLI::App& commandLine) {
    // The option keeps a reference to this number and writes to it during parsing, after this
    // function has returned. The returned action shares ownership, which keeps the number alive
    // until it is read.
    const auto minutes = std::make_shared<double>(10);
    commandLine.add_option("--minutes", *minutes, "Of game time")->capture_default_str();
    return [minutes](const RunOptions& run) { return playAtRandom(run, *minutes); };
}

} // namespace zestivo
