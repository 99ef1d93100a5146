/*
 * Checks that progress survives a sudden death of the game. Each round starts a campaign as a
 * child process that journals its loads and commits, kills it after a random time, and compares
 * the store on disk with what the journal says. The data folder and the map of what it held pass
 * from one round to the next, so each start is also checked against the end of the last. A
 * campaign that finishes by itself is checked too, after which the next one begins in a fresh
 * folder.
 */
#include "playtest/kills/kill_test.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "platform/asset_folder.h"
#include "platform/storage/sqlite_store.h"
#include "playtest/child_process.h"
#include "playtest/kills/progress_journal.h"

namespace zestivo {
namespace {

namespace fs = std::filesystem;

// The form in which ChildProcess::exitStatus() tells of a death by SIGKILL: 128 + 9 = 137.
constexpr int kKilledStatus = 128 + SIGKILL;

struct KillOptions {
    int times = 200;
    /// The longest that a campaign runs before it is killed.
    double mostSeconds = 2.5;
};

/// Runs a campaign in another process and kills it at random moments, each time going on where it stopped,
/// and checks after each kill that the store holds what was last committed, and that each level ended in the
/// same commit that stored its result.
class KillTest {
public:
    // The seed also fixes the list of waiting times, though what the campaign has reached by then
    // depends on the speed of the machine.
    KillTest(const RunOptions& run, const KillOptions& options)
        : run_(run), options_(options), random_(run.seed) {}

    bool run() {
        // Only kills count towards the goal; a campaign that ends before its kill adds a round.
        while (kills_ < options_.times) {
            killOnce();
        }
        fmt::print(R"({{"kills":{},"campaigns":{},"commits":{},"faults":{}}})"
                   "\n",
                   kills_, campaigns_, commits_, faults_);
        return faults_ == 0;
    }

private:
    void killOnce() {
        // Empty at the first round and after a finished campaign. The remembered contents are
        // cleared with it, since a new folder holds nothing.
        if (!data_) {
            data_.emplace();
            stored_.clear();
        }
        // Each start has a journal of its own, so a reading covers one process only. The count has
        // gone up by the time the seed is made: with seed 1, the first start writes 0.jsonl and
        // plays with seed 2.
        const fs::path journal = journals_.path() / fmt::format("{}.jsonl", starts_++);
        ChildProcess campaign({executableFolder() / "zestivo-playtest", "--data-dir", data_->path(), "--seed",
                               std::to_string(run_.seed + static_cast<std::uint64_t>(starts_)), "--journal",
                               journal, "campaign"});
        // The range starts at 0, so a kill may come before the game has even loaded its store.
        std::uniform_real_distribution<double> moment(0, options_.mostSeconds);
        std::this_thread::sleep_for(std::chrono::duration<double>(moment(random_)));
        // If the campaign has already ended, the signal changes nothing: its status is still
        // waiting to be gathered and shows how it really ended.
        campaign.signal(SIGKILL);

        const int status = campaign.exitStatus();
        if (status == kKilledStatus) {
            ++kills_;
        } else if (status != EXIT_SUCCESS) {
            fault(fmt::format("the campaign ended by itself with {}: {}", status, campaign.errors()));
        }
        // Must come before the data folder is given up below, because it opens the store in there.
        check(journal);
        if (status == EXIT_SUCCESS) {
            ++campaigns_;
            data_.reset();
        }
    }

    void check(const fs::path& journal) {
        const JournalReading reading = readJournal(journal);
        // Nothing is loaded in the journal when the kill came too early, and then there is nothing
        // to compare.
        if (reading.loaded && *reading.loaded != stored_) {
            fault("the game started with other progress than was stored");
        }
        for (const std::string& half : reading.halfPurchases) {
            fault(half);
        }
        for (const std::string& late : reading.lateResults) {
            fault(late);
        }

        SqliteStore store(data_->path());
        const PreferenceStore::Contents contents = store.load();
        if (!contents.notice.empty()) {
            fault(contents.notice);
        }
        const PreferenceMap found = mapOf(contents.preferences);
        // Without a load the journal knows no contents, so the store must still hold what the last
        // check found.
        const PreferenceMap& committed = reading.loaded ? reading.committed : stored_;
        // A kill inside a commit may leave the state before it or after it, but no mixture. With
        // 50 coins committed and 80 under way, 50 and 80 pass and 65 is a fault. With no commit
        // under way, only the committed state passes.
        if (found != committed && found != reading.underWay) {
            fault(fmt::format("the store holds {}, where {} was committed", describe(found),
                              describe(committed)));
        }
        for (const fs::directory_entry& file : fs::directory_iterator(data_->path())) {
            if (file.path().filename().string().starts_with("progress.damaged")) {
                fault(fmt::format("{} was set aside", file.path().filename().string()));
            }
        }
        commits_ += reading.commits;
        // What was really found is the base for the next round, even after a fault, so one loss is
        // not told again at the next start.
        stored_ = found;
    }

    void fault(const std::string& what) {
        ++faults_;
        fmt::print("{}\n", nlohmann::json{{"fault", what}, {"kill", kills_}, {"seed", run_.seed}}.dump());
        // Flushed at once, so a fault is seen while the test still runs and is not lost if it is
        // stopped.
        std::fflush(stdout);
    }

    RunOptions run_;
    KillOptions options_;
    std::mt19937_64 random_;
    TemporaryFolder journals_;
    std::optional<TemporaryFolder> data_;
    /// What the store held at the last check.
    PreferenceMap stored_;
    int starts_ = 0;
    int kills_ = 0;
    int campaigns_ = 0;
    long commits_ = 0;
    int faults_ = 0;
};

} // namespace

VerbAction declareKills(CLI::App& commandLine) {
    // The parser writes into these options after this function has returned. The action holds a
    // share of them, so they live as long as it does.
    const auto options = std::make_shared<KillOptions>();
    commandLine.add_option("--times", options->times, "How often the campaign is killed")
        ->capture_default_str();
    commandLine.add_option("--most-seconds", options->mostSeconds, "The longest that it runs before a kill")
        ->capture_default_str();
    return [options](const RunOptions& run) { return KillTest(run, *options).run(); };
}

} // namespace zestivo
