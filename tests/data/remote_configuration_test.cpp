/*
 * Runs the game's start-up against a test server through the real curl network, to see which
 * source its level data ends up coming from. The index page leads to a variant page, which carries
 * settings and a data version, and to the level data files; what arrives is cached on the device,
 * and the shipped texts are the last resort. A test typically changes what is served, cached or
 * shipped, calls launch(), and then reads the first level's target, whose value gives away the
 * source. Saved state and files outlast a launch, so the order of launches within a test matters.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "data/game_data.h"
#include "data/level_data.h"
#include "data/remote/level_sources.h"
#include "data/remote/plist_data_serializer.h"
#include "data/settings.h"
#include "data/shared_preferences.h"
#include "data/start_up.h"
#include "platform/curl_network.h"
#include "support/config_server.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

using namespace SharedPreferences;
using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr float kForever = 3600;
/// The coins that the first level asks for.
constexpr int kShippedTarget = 55;
// Must differ from kShippedTarget, since tests tell a download from the shipped text by this
// number alone.
constexpr int kDownloadedTarget = 41;

/// The real network. It notes each request's time-out, and can shorten it to spare a test the wait.
class WatchedNetwork final : public Network {
public:
    CurlNetwork curl;
    // Holds the time-outs the game asked for, in order of request, not the shortened ones. Its
    // size doubles as the number of requests since the last launch.
    std::vector<float> timeouts;
    std::set<std::string> impatientWith;

    void get(int id, const std::string& address, float timeoutSeconds) override {
        timeouts.push_back(timeoutSeconds);
        curl.get(id, address, impatientWith.contains(address) ? 0.1f : timeoutSeconds);
    }
    void cancel(int id) override { curl.cancel(id); }
    std::vector<Finished> poll() override { return curl.poll(); }
    bool isReachable() override { return true; }
};

/// A server that offers version V1 of every data file, with a changed first level.
class RemoteConfiguration : public EngineTest {
protected:
    RemoteConfiguration() {
        // Joins the shipped texts into one dictionary, so a single page can serve as every data
        // file. Only the first level's target is then changed.
        for (const LevelSource& source : kLevelSources) {
            levels.merge(ManipulateXMLString(loadText(source.defaultText)));
        }
        levels["W1TAL1"] = std::to_string(kDownloadedTarget);
        serveEverything();
        useSettings({.indexUrl = server.addressOf("index"),
                     .storeHost = "store.test",
                     .feedbackUrl = "https://feedback.test"});
    }

    // The engine belongs to the base class and would outlive web, which it uses, so it has to go
    // first. Settings are global and are emptied for the next test.
    ~RemoteConfiguration() override {
        engine.reset();
        useSettings({});
    }

    // The pages are made from levels as it is now; after changing levels, call this again or the
    // server keeps offering the old data. The index lists no data file by its own number, so all
    // six are fetched from the address under "-1".
    void serveEverything() {
        server.serve("index",
                     {plistText({{"42", server.addressOf("variant")}, {"-1", server.addressOf("levels")}})});
        server.serve("levels", {plistText(levels)});
        offerVersion("V1");
    }

    // Replaces the whole variant page. The version concerns one data file, so going from V1 to V2
    // causes one new download, not six.
    void offerVersion(const std::string& version) {
        server.serve("variant", {plistText({{"W1_2_DataPlistVersion", version}})});
    }

    // The delay outlasts every time-out, and the shortened wait lets the request fail after 0.1
    // seconds instead of 5 or 10. The address stays on the impatient list for the rest of the
    // test.
    void neverAnswer(const std::string& name) {
        server.serve(name, {.delaySeconds = kForever});
        web.impatientWith.insert(server.addressOf(name));
    }

    void openStartScene() {
        if (startScene) {
            startScene->destroyNow();
        }
        startScene = build("Start", [](Object& root) { addGameData(root); });
    }

    void waitForLevelData() {
        constexpr int kMostRounds = 6;
        // Answers lead to further requests: index, then variant, then data files. Each round waits
        // for the network and then steps the engine so that it can act on what came; the cap keeps
        // a stuck start-up from looping forever.
        for (int round = 0; round < kMostRounds && !isLevelDataReady(); ++round) {
            web.curl.waitForAnswers(20s);
            step();
        }
        // A failed ASSERT leaves only this function, so the calling test carries on.
        ASSERT_TRUE(isLevelDataReady());
    }

    /// Starts the game anew on the same saved state and files.
    void launch() {
        // The old engine is gone before the new one starts on the same platform objects. Clearing
        // the list makes the request counts apply to this launch alone.
        engine.reset();
        web.timeouts.clear();
        engine = std::make_unique<Engine>(Platform{assets, speaker, store, web, device}, 1);
        openStartScene();
        waitForLevelData();
    }

    void reinstall() {
        store.values.clear();
        for (const auto& file : std::filesystem::directory_iterator(device.dataFolder())) {
            std::filesystem::remove_all(file);
        }
    }

    // Refills TargetAmount from the level data now in force, so the result reflects the latest
    // launch and not an earlier call.
    static int firstTarget() {
        GameData::InitTargetAmount();
        return GameData::TargetAmount[0].at(0);
    }

    // The cache of the data file that contains the first restaurant's levels.
    const std::string cacheFile = device.dataFolder() + "/RWD5.pld";
    PlistDictionary levels;
    ConfigServer server;
    WatchedNetwork web;
    Handle<Object> startScene;
};

TEST_F(RemoteConfiguration, PrefersTheDownloadThenTheCacheThenTheShippedText) {
    // The delay makes the download arrive late, so this also shows that start-up waits for it.
    server.serve("levels", {.body = plistText(levels), .delaySeconds = 0.1f});
    launch();
    EXPECT_EQ(firstTarget(), kDownloadedTarget);
    EXPECT_EQ(PlistVersion[2].get(), "V1");

    server.serve("index", {.status = 503});
    launch();
    EXPECT_EQ(firstTarget(), kDownloadedTarget);
    EXPECT_EQ(PlistVersion[2].get(), "V1");

    // The saved version still says V1 although its file is gone, so the launch has to notice the
    // missing cache itself.
    std::filesystem::remove(cacheFile);
    launch();
    EXPECT_EQ(firstTarget(), kShippedTarget);

    // Falling back has forgotten the version, so the same one is fetched again.
    serveEverything();
    launch();
    EXPECT_EQ(firstTarget(), kDownloadedTarget);
}

TEST_F(RemoteConfiguration, AnUpdatedShippedTextReplacesACacheOfTheOldOneButNotADownload) {
    // No download takes place, yet a cache file appears: it is made from the shipped text.
    server.serve("index", {.status = 503});
    launch();
    ASSERT_TRUE(std::filesystem::exists(cacheFile));

    PlistDictionary updated = levels;
    updated["W1TAL1"] = "61";
    assets.texts["levels/1.plist"] = plistText(updated);
    launch();
    EXPECT_EQ(firstTarget(), 61);

    serveEverything();
    launch();
    server.serve("index", {.status = 503});
    // Dropping the entry changes the shipped text once more, but the cache now comes from a
    // download and keeps its 41.
    assets.texts.erase("levels/1.plist");
    launch();
    EXPECT_EQ(firstTarget(), kDownloadedTarget);
}

TEST_F(RemoteConfiguration, FetchesADataFileOnlyWhenItsVersionHasChanged) {
    launch();
    // Two requests for the index and the variant, plus six data files. With an unchanged version
    // only the first two remain, and the new 42 goes unnoticed until V2 is offered.
    EXPECT_EQ(web.timeouts.size(), 2U + 6);

    levels["W1TAL1"] = "42";
    serveEverything();
    launch();
    EXPECT_EQ(web.timeouts.size(), 2U);
    EXPECT_EQ(firstTarget(), kDownloadedTarget);

    offerVersion("V2");
    launch();
    EXPECT_EQ(web.timeouts.size(), 2U + 1);
    EXPECT_EQ(firstTarget(), 42);
}

TEST_F(RemoteConfiguration, TakesEachDataFileFromItsOwnEntryOfTheIndex) {
    PlistDictionary index{{"42", server.addressOf("variant")}};
    for (const std::string entry : {"43", "44", "45", "46", "47"}) {
        for (const LevelSource& source : kLevelSources) {
            // Every world in a page carries that page's entry number as its first target, so the
            // number read back names the entry it came from. The first two restaurants share 43,
            // the last two 47.
            levels[std::string(source.worldPrefix) + "TAL1"] = entry + ",0,0";
        }
        server.serve(entry, {plistText(levels)});
        index[entry] = server.addressOf(entry);
    }
    server.serve("index", {plistText(index)});
    launch();

    std::vector<int> entries;
    for (const RestaurantInfo& restaurant : kRestaurants) {
        entries.push_back(levelDataOf(restaurant.number)->plistTargetAmount[0][0]);
    }
    EXPECT_THAT(entries, ElementsAre(43, 43, 44, 45, 46, 47, 47));
}

TEST_F(RemoteConfiguration, StoresTheVariantsSettings) {
    server.serve("variant", {plistText({{"CanRate_", "YES"},
                                        {"Show_Pause_Ads", "0"},
                                        {"AL_ID", "remote"},
                                        {"AdsPopUpCounter", "many"}})});
    launch();
    EXPECT_TRUE(CanRate.get());
    EXPECT_TRUE(ShowPolicyPopup.isStoredNo());
    EXPECT_EQ(Placement1Ads.get(), 0);
    EXPECT_EQ(Placement2Ads.get(), 1);
    // The variant gives no usable number for either counter. 9 and 5 are the values for a variant
    // that arrived without them; the launch without an index below gives 5 and 7.
    EXPECT_EQ(RateCounter.get(), 9);
    EXPECT_EQ(AdsCounter.get(), 5);
    EXPECT_EQ(AppLovin_ID.get(), "remote");
    EXPECT_EQ(EmailPageLink.get(), "https://feedback.test");

    useSettings({.storeHost = "store.test"});
    launch();
    EXPECT_THAT(web.timeouts, ElementsAre());
    EXPECT_FALSE(CanRate.get());
    EXPECT_EQ(Placement2Ads.get(), 1);
    EXPECT_EQ(RateCounter.get(), 5);
    EXPECT_EQ(AdsCounter.get(), 7);
    EXPECT_EQ(EmailPageLink.get(), settings().storePageUrl());
}

TEST_F(RemoteConfiguration, GoesOfflineWhenTheIndexIsOfNoUse) {
    const ConfigServer::Page indexes[] = {
        {.status = 404},
        {.body = "<html>Please sign in to use this network</html>"},
        {.body = plistText({{"42", "file:///etc/passwd"}})},
        {.body = plistText({{"42", server.addressOf("no-such-page")}})},
    };
    for (const ConfigServer::Page& index : indexes) {
        SCOPED_TRACE(index.body);
        // Without this, data or settings kept from an earlier round could hide a wrong fallback.
        reinstall();
        server.serve("index", index);
        launch();
        EXPECT_EQ(firstTarget(), kShippedTarget);
        // 7 is the offline value; a variant that arrived without this setting would give 5.
        EXPECT_EQ(AdsCounter.get(), 7);
    }
}

TEST_F(RemoteConfiguration, WaitsForASilentServerNoLongerThanItsTimeOuts) {
    neverAnswer("levels");
    launch();
    // Ten seconds for the index, then five each for the variant and six data files. The silent
    // pages add up: without a variant no data file is requested, and without an index nothing else
    // is.
    EXPECT_THAT(web.timeouts, ElementsAre(10, 5, 5, 5, 5, 5, 5, 5));
    EXPECT_EQ(firstTarget(), kShippedTarget);

    neverAnswer("variant");
    launch();
    EXPECT_THAT(web.timeouts, ElementsAre(10, 5));

    neverAnswer("index");
    launch();
    EXPECT_THAT(web.timeouts, ElementsAre(10));
}

TEST_F(RemoteConfiguration, KeepsTheLastDataInForceWhileANewVisitWaitsAndAfterItsReadersAreGone) {
    launch();
    server.serve("index", {.delaySeconds = kForever});
    // Opens the scene again in the running engine, unlike launch(), so the earlier level data is
    // still in memory while the index request hangs.
    openStartScene();
    step(5);
    EXPECT_FALSE(isLevelDataReady());
    EXPECT_EQ(firstTarget(), kDownloadedTarget);

    startScene->destroyNow();
    step();
    EXPECT_EQ(levelDataOf(kBreakfastRestaurant)->plistTargetAmount[0][0], kDownloadedTarget);
}

TEST_F(RemoteConfiguration, RefusesDataThatTheGameCouldNotIndex) {
    // None of these keys is the first level's target, which stays 41 in the faulty data. Reading
    // 55 therefore shows that one bad entry rejects the restaurant's data as a whole.
    const std::pair<std::string, std::string> faults[] = {
        {"W1T2L10", ""},
        {"W1KU_3.2", ""},
        {"W1T1L1", "coins1+time1"},
        {"W1StarScore2L4", "10,20"},
        {"W1StarScoreL4", "10,20,"},
        {"W1TA2L3", "99999999999"},
        {"W1TAL6", "60,2147483647"},
        {"W1StarScoreL5", "-1,20,30"},
        {"W1StarsL2", "4"},
        {"W1KU_2", "-100"},
    };
    for (const auto& [key, value] : faults) {
        SCOPED_TRACE(key);
        PlistDictionary faulty = levels;
        faulty[key] = value;
        // Marks the download: a 7 in the second restaurant's kitchen can only come from the faulty
        // data, not from the shipped text.
        faulty["W2KU_1.1"] = "7";
        reinstall();
        server.serve("levels", {plistText(faulty)});
        // The cache gets the same fault, so neither the download nor the cache can serve and the
        // shipped text must.
        ASSERT_TRUE(PlistDataSerializer::SavePlistData({.values = faulty}, "RWD5"));
        launch();
        EXPECT_EQ(firstTarget(), kShippedTarget);
        // The other restaurant of the same download is whole.
        EXPECT_EQ(levelDataOf(kFishRestaurant)->kitchen[0], 7);
    }
}

TEST_F(RemoteConfiguration, KeepsTheOldCacheAndVersionWhenASaveFails) {
    launch();
    levels["W1TAL1"] = "42";
    serveEverything();
    offerVersion("V2");
    for (const std::string name : {"RWD2", "RWD5"}) {
        // A non-empty directory sits where the new cache file would be written, which makes the
        // save fail.
        std::filesystem::create_directories(device.dataFolder() + "/" + name + ".pld.new/in-the-way");
    }
    launch();
    EXPECT_EQ(firstTarget(), 42);
    // The fresh 42 is used for this launch, but the version stays V1 because the cache still holds
    // the V1 data. Recording V2 would keep the file from being fetched again.
    EXPECT_EQ(PlistVersion[2].get(), "V1");

    useSettings({});
    launch();
    EXPECT_EQ(firstTarget(), kDownloadedTarget);
}

TEST_F(RemoteConfiguration, FallsBackFromACacheFileThatHoldsAnythingElse) {
    useSettings({});
    // Besides cut-off and mistyped JSON, these include a number too large for a double, nesting
    // deep enough to exhaust a recursive parser, and bytes that are not valid UTF-8.
    const std::string files[] = {
        "",
        R"({"version": "V1", "values": {"W1T1L1": "co)",
        R"({"version": "V1", "values": {"W1T1L1": 1e999}})",
        R"({"version": 1, "values": []})",
        std::string(100'000, '[') + std::string(100'000, ']'),
        std::string(100'000, '\x81'),
    };
    for (const std::string& bytes : files) {
        std::ofstream(cacheFile) << bytes;
        launch();
        EXPECT_EQ(firstTarget(), kShippedTarget);
    }
}

/// Overwrites a few bytes, and sometimes cuts off the end.
std::string garbled(std::string text, std::mt19937& chance) {
    // Makes one to four changes, so a remainder of 3 gives four. The text must not be empty,
    // because its size is used as a divisor. About one call in four also cuts the text, possibly
    // down to nothing.
    for (unsigned changes = 1 + chance() % 4; changes > 0; --changes) {
        text[chance() % text.size()] = static_cast<char>(chance());
    }
    return chance() % 4 == 0 ? text.substr(0, chance() % text.size()) : text;
}

TEST_F(RemoteConfiguration, StartsWithWholeDataWhateverIsGarbled) {
    launch();
    const std::string cache(std::istreambuf_iterator<char>(std::ifstream(cacheFile).rdbuf()), {});
    const std::string variant =
        plistText({{"W1_2_DataPlistVersion", "V2"}, {"rateCounter", "3"}, {"AL_ID", "key"}});
    // The fixed seed repeats the same 25 rounds on every run, so a failure can be reproduced.
    std::mt19937 chance(1);
    for (int round = 0; round < 25; ++round) {
        reinstall();
        std::ofstream(cacheFile) << garbled(cache, chance);
        server.serve("variant", {garbled(variant, chance)});
        server.serve("levels", {garbled(plistText(levels), chance)});
        launch();
        // Which source wins depends on the damage, so only the shape is checked: one row of star
        // scores per level, each with at least three numbers.
        for (const RestaurantInfo& restaurant : kRestaurants) {
            const PlistDataVariables& data = *levelDataOf(restaurant.number);
            ASSERT_THAT(data.plistStarScore, testing::SizeIs(restaurant.levelCount));
            ASSERT_THAT(data.plistStarScore, testing::Each(testing::SizeIs(testing::Ge(3U))));
        }
    }
}

} // namespace
} // namespace zestivo
