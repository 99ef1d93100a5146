/*
 * Checks how typed keys guard the preference store behind them. Compile-time assertions fix which
 * C++ types a key takes, and the tests fix what it reads back. Bad values are planted through
 * preferences under the key's name, which bypasses the key's own set; reading through the key must
 * then give a default instead of the planted value.
 */
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>

#include "data/shared_preferences.h"
#include "engine/system/preferences.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

using namespace SharedPreferences;
using Keys = EngineTest;

// Only a well-formed call on a const key satisfies this, so a negated use proves that the call
// does not compile, which no running test could show.
template <class Key, class Value>
concept TakesA = requires(const Key key, Value value) {
    key.set(value);
};

template <class Key, class Value>
concept FallsBackOnA = requires(const Key key, Value fallback) {
    key.get(fallback);
};

// A key is read and written as its own kind of value only, even where C++ would convert.
static_assert(TakesA<FlagKey, bool> && !TakesA<FlagKey, int> && !TakesA<FlagKey, const char*>);
static_assert(FallsBackOnA<FlagKey, bool> && !FallsBackOnA<FlagKey, int>);
static_assert(TakesA<SwitchKey, bool> && !TakesA<SwitchKey, int> && !TakesA<SwitchKey, std::string_view>);
static_assert(TakesA<IntKey, int> && !TakesA<IntKey, bool> && !TakesA<IntKey, float>);
static_assert(FallsBackOnA<IntKey, int> && !FallsBackOnA<IntKey, bool>);
template <class Key, class Value>
concept AddsA = requires(const Key key, Value amount) {
    key.add(amount);
};

static_assert(AddsA<IntKey, int> && !AddsA<IntKey, bool> && !AddsA<FlagKey, int>);
static_assert(!std::convertible_to<FlagKey, IntKey> && !std::convertible_to<IntKey, FlagKey>);

TEST_F(Keys, ReadANumberThatMakesNoSenseAsTheDefault) {
    struct Case {
        IntKey key;
        int stored;
        int read;
    };
    // SelectedRestaurant admits 8 but not 7, so its legal numbers have a gap and a plain range
    // check would not do. For restaurantAndLevels(5, 0) the value -1 is legal, while a negative
    // coinsCount reads as 0.
    const Case cases[] = {
        {SelectedRestaurant, 8, 8},
        {SelectedRestaurant, 7, 5},
        {SelectedRestaurant, -1, 5},
        {SelectedLevel, 129, 129},
        {SelectedLevel, 130, 0},
        {restaurantAndLevels(5, 0), -1, -1},
        {restaurantAndLevels(5, 0), 4, 0},
        {mainIngredientsMaxCounts(2, 0), 4, 1},
        {coinsCount, -5, 0},
        {coinsCount, std::numeric_limits<int>::max(), 0},
    };
    for (const auto& [key, stored, read] : cases) {
        preferences::setInt(key.name, stored);
        EXPECT_EQ(key.get(), read) << std::string_view(key.name) << " holding " << stored;
    }
}

TEST_F(Keys, AdmitOnlyTheLevelsOfTheSelectedRestaurant) {
    SelectedRestaurant.set(kFishRestaurant);
    SelectedLevelOrg.set(10);
    EXPECT_EQ(SelectedLevelOrg.get(), 10);
    // The level is not written again between the two reads: the same 10 is judged by whichever
    // restaurant is selected.
    SelectedRestaurant.set(kBreakfastRestaurant);
    EXPECT_EQ(SelectedLevelOrg.get(), 0);
}

TEST_F(Keys, ReadTheWrongKindOfValueAsTheDefault) {
    preferences::setText(UnlockedStoves.name, "4");
    preferences::setInt(FirstTimePlay.name, 0);
    preferences::setFloat(musicVolumn.name, std::nanf(""));
    EXPECT_EQ(UnlockedStoves.get(), 2);
    EXPECT_TRUE(FirstTimePlay.get());
    EXPECT_EQ(musicVolumn.get(), 1);
}

TEST_F(Keys, ReportABadValueOnceAndAMissingOneNever) {
    // Reporting each bad read would leave three lines. The buffer holds ten, so surplus lines
    // would be counted, not lost.
    const auto lines = std::make_shared<spdlog::sinks::ringbuffer_sink_st>(10);
    const auto usualLogger = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("test", lines));
    preferences::setInt(diamondsCount.name, -1);
    for (int frame = 0; frame < 3; ++frame) {
        diamondsCount.get();
        coinsCount.get();
    }
    spdlog::set_default_logger(usualLogger);
    EXPECT_EQ(lines->last_raw().size(), 1U);
}

TEST_F(Keys, StopABalanceAtBothEnds) {
    coinsCount.set(5);
    EXPECT_EQ(coinsCount.add(-10), 0);
    coinsCount.set(5);
    // A plain int sum of 5 and this amount would overflow; the balance ends at kHighestCount
    // instead.
    coinsCount.add(std::numeric_limits<int>::max());
    EXPECT_EQ(coinsCount.get(), kHighestCount);
}

TEST_F(Keys, TellAnUnwrittenFlagFromAFalseOne) {
    EXPECT_FALSE(RateUs.isStoredFalse());
    EXPECT_TRUE(RateUs.get(true));
    RateUs.set(false);
    EXPECT_TRUE(RateUs.isStoredFalse());
    EXPECT_FALSE(RateUs.get(true));

    // The flag is stored as false here and setOnce still succeeds: what counts is that the flag
    // was not yet true, not that it was unwritten.
    EXPECT_TRUE(RateUs.setOnce());
    EXPECT_FALSE(RateUs.setOnce());
    EXPECT_EQ(preferences::getText("RateUs"), "true");
}

} // namespace
} // namespace zestivo
