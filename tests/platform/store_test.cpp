#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/core/log.h"
#include "platform/log_file.h"
#include "platform/storage/sqlite_store.h"
#include "playtest/child_process.h"

namespace zestivo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// While it lives no file can grow.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit nothing{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

/// While it lives the folder and its files can only be read, even by a test that runs as root.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(fs::path folder) : folder_(std::move(folder)) {
        constexpr uid_t kNobody = 65534;
        allow(fs::perms(0555));
        std::ignore = seteuid(kNobody);
    }
    ~ReadOnlyDisk() {
        std::ignore = seteuid(getuid());
        allow(fs::perms(0755));
    }

private:
    void allow(fs::perms rights) const {
        fs::permissions(folder_, rights);
        for (const fs::path& file : fs::directory_iterator(folder_)) {
            fs::permissions(file, rights);
        }
    }

    fs::path folder_;
};

class Store : public testing::Test {
protected:
    /// Ends the running store, starts another and returns what that finds.
    PreferenceMap restart() {
        store.emplace(folder.path());
        const PreferenceStore::Contents contents = store->load();
        notice = contents.notice;
        PreferenceMap values;
        for (const Preference& preference : contents.preferences) {
            values[preference.key] = preference.value;
        }
        return values;
    }

    bool saveCoins(int coins) { return store->commit({.written = {{"coins", coins}}}); }
    static PreferenceMap coins(int amount) { return {{"coins", amount}}; }

    /// Another process stores that and is killed, which leaves it in the write-ahead log alone.
    void saveCoinsAndDie(int amount) {
        store.reset();
        EXPECT_EXIT((restart(), saveCoins(amount), raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
    }

    TemporaryFolder folder;
    const fs::path file = folder.path() / "progress.db";
    LogFile log{"/nowhere", false};
    std::optional<SqliteStore> store;
    std::string notice;
};

TEST_F(Store, KeepsEveryKindOfValueAndDeletesAll) {
    const PreferenceMap stored{
        {"int", -7}, {"whole float", 2.f}, {"digits", "12"}, {"'; --", "Crêpe"}, {"empty", ""}};
    EXPECT_TRUE(restart().empty());
    for (const auto& [key, value] : stored) {
        ASSERT_TRUE(store->commit({.written = {{key, 1}, {key, value}}, .syncsToDisk = true}));
    }
    EXPECT_EQ(restart(), stored);

    ASSERT_TRUE(store->commit({.deletesAll = true, .written = {{"coins", 1}}}));
    EXPECT_EQ(restart(), coins(1));
    EXPECT_EQ(notice, "");
}

TEST_F(Store, KeepsWhatAKilledGameCommitted) {
    saveCoinsAndDie(5);
    EXPECT_EQ(restart(), coins(5));
    EXPECT_EQ(notice, "");
}

TEST_F(Store, SetsADamagedFileAsideAndCarriesOnFromTheLastCleanStart) {
    const std::function<std::string(std::string)> damages[] = {
        [](std::string) { return "not a database"; },
        [](std::string) { return ""; },
        [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](std::string bytes) { return bytes.replace(bytes.size() - 200, 200, 200, 'x'); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        restart();
        saveCoins(number);
        restart();
        saveCoins(999);
        store.reset();
        const std::string damaged = damage(contentsOf(file));
        std::ofstream(file) << damaged;

        EXPECT_EQ(restart(), coins(number));
        EXPECT_THAT(notice, HasSubstr("restored"));
        const fs::path aside = folder.path() / fmt::format("progress.damaged-{}.db", number);
        EXPECT_TRUE(fs::exists(aside) && contentsOf(aside) == damaged);

        EXPECT_EQ(restart(), coins(number));
        EXPECT_EQ(notice, "");
    }
}

TEST_F(Store, StartsAfreshWhenTheCopyIsDamagedToo) {
    std::ofstream(file) << "rubbish";
    std::ofstream(folder.path() / "progress.backup.db") << "rubbish";
    EXPECT_TRUE(restart().empty());
    EXPECT_THAT(notice, HasSubstr("afresh"));
    EXPECT_TRUE(saveCoins(1));
    EXPECT_EQ(restart(), coins(1));
}

TEST_F(Store, StoresNothingOfACommitThatAFullDiskRefuses) {
    restart();
    saveCoins(1);
    const PreferenceChanges purchase{.deletesAll = true, .written = {{"coins", 0}, {"pan", 1}}};
    const bool committed = (FullDisk(), store->commit(purchase));
    EXPECT_FALSE(committed);
    EXPECT_EQ(restart(), coins(1));
}

TEST_F(Store, ReadsFromADiskThatCannotBeWrittenAndSavesWhenItCan) {
    const auto check = [&](const auto& makeObstacle) {
        for (const bool afterKill : {false, true}) {
            SCOPED_TRACE(afterKill ? "after a kill" : "after a clean end");
            saveCoinsAndDie(1);
            if (!afterKill) {
                restart();
                store.reset();
            }
            PreferenceMap found;
            bool saved = true;
            {
                const auto obstacle = makeObstacle();
                found = restart();
                saved = saveCoins(2);
            }
            EXPECT_EQ(found, coins(1));
            EXPECT_EQ(notice, "");
            EXPECT_FALSE(saved);
            EXPECT_TRUE(saveCoins(2));
            EXPECT_EQ(restart(), coins(2));
        }
    };
    check([] { return FullDisk(); });
    check([&] { return ReadOnlyDisk(folder.path()); });
}

TEST_F(Store, KeepsItsWriteAheadLogShort) {
    restart();
    for (int amount = 1; amount <= 3000; ++amount) {
        ASSERT_TRUE(saveCoins(amount));
    }
    EXPECT_TRUE(eventually([&] { return fs::file_size(PreferenceFile::writeAheadLogOf(file)) < 5'000'000; }));
    EXPECT_EQ(restart(), coins(3000));
}

TEST(Log, StaysBoundedAndEndsWithTheNewestLine) {
    const TemporaryFolder folder;
    {
        const LogFile log(folder.path(), false);
        for (int line = 1; line <= 50'000; ++line) {
            logError("{:100}", line);
        }
    }
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        bytes += entry.file_size();
    }
    EXPECT_LE(bytes, 2 * 1024 * 1024);
    EXPECT_TRUE(contentsOf(folder.path() / "zestivo.log").ends_with(" 50000\n"));
}

} // namespace
} // namespace zestivo
