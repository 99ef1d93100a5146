// Offers any bytes to every restaurant as its downloaded level data. A record that the reader accepts must
// be whole, hold only counts, and be accepted again from the cache file that the game writes of it.

#include <algorithm>

#include "data/keys.h"
#include "data/remote/level_keys.h"
#include "data/remote/plist_data_serializer.h"
#include "fuzz/fuzz_engine.h"

using namespace zestivo;

namespace {

constexpr std::ptrdiff_t kStars = 3;
constexpr std::string_view kCacheName = "fuzz-level-data";

// A template, because the lists hold different things: texts, numbers, or one list of numbers for
// each level.
template <class List>
void requireEveryLevel(const List& list, const LevelSource& source) {
    if (std::ssize(list) != levelCountOf(source.restaurant)) {
        broken("a record has every level");
    }
}

void requireCounts(const std::vector<int>& numbers) {
    // Both ends belong to the range: 0 and kHighestCount pass, -1 and kHighestCount + 1 do not.
    const auto isCount = [](int number) { return number >= 0 && number <= kHighestCount; };
    if (!std::ranges::all_of(numbers, isCount)) {
        broken("every number of a record is a count");
    }
}

void requireWhole(const PlistDataVariables& record, const LevelSource& source) {
    requireEveryLevel(record.plistTargets, source);
    requireEveryLevel(record.plistTargets2, source);
    requireEveryLevel(record.plistTargetAmount, source);
    requireEveryLevel(record.plistTargetAmount2, source);
    requireEveryLevel(record.plistStarsRequire, source);
    requireEveryLevel(record.plistStarsRequire2, source);
    requireEveryLevel(record.plistStarScore, source);
    requireEveryLevel(record.plistStarScore2, source);
    // Each list is indexed by level from here on, which relies on the length checks above having
    // passed first.
    for (int level = 0; level < levelCountOf(source.restaurant); ++level) {
        // Target words are joined by '+', so "a+b" has one plus and counts as two words. An empty
        // target still counts as one and needs an amount.
        const auto words = std::ranges::count(record.plistTargets[level], '+') + 1;
        const auto words2 = std::ranges::count(record.plistTargets2[level], '+') + 1;
        // Only too few amounts break the promise; a level may carry more amounts than words.
        if (std::ssize(record.plistTargetAmount[level]) < words ||
            std::ssize(record.plistTargetAmount2[level]) < words2) {
            broken("a record has an amount for each target word");
        }
        if (std::ssize(record.plistStarScore[level]) < kStars ||
            std::ssize(record.plistStarScore2[level]) < kStars) {
            broken("a record has three star scores for each level");
        }
    }
    // Unlike the amounts and star scores, prices must match in number exactly, neither fewer nor
    // more.
    if (record.kitchen.size() != priceKeysOf(source.restaurant).size()) {
        broken("a record has every kitchen price");
    }
    requireCounts(record.plistStarsRequire);
    requireCounts(record.plistStarsRequire2);
    requireCounts(record.kitchen);
    for (int level = 0; level < levelCountOf(source.restaurant); ++level) {
        requireCounts(record.plistTargetAmount[level]);
        requireCounts(record.plistTargetAmount2[level]);
        requireCounts(record.plistStarScore[level]);
        requireCounts(record.plistStarScore2[level]);
    }
}

void requireCacheable(const PlistDictionary& dictionary, const LevelSource& source) {
    // Saves the dictionary rather than the record made from it, so the reader has to do its whole
    // work again on what comes back. Each accepting restaurant overwrites the same cache name.
    if (!PlistDataSerializer::SavePlistData({.version = "fuzz", .values = dictionary}, kCacheName)) {
        broken("accepted data can be cached");
    }
    const std::optional<DataCollector> cached = PlistDataSerializer::LoadPlistData(kCacheName);
    // Asks only that the same restaurant accepts the data again; the two records are not compared
    // value by value.
    if (!cached || !GetDataFromDictionary(cached->values, source)) {
        broken("a cache of accepted data is accepted");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The returned folder is not needed here, but the engine has to be up before requireCacheable
    // writes and reads its cache.
    startFuzzEngine();
    const PlistDictionary dictionary = ManipulateXMLString(textOf(data, size));
    for (const LevelSource& source : kLevelSources) {
        // A refusal is a normal outcome and breaks no promise. One input may suit several
        // restaurants, and each that accepts it is checked against its own level count and prices.
        if (const std::optional<PlistDataVariables> record = GetDataFromDictionary(dictionary, source)) {
            requireWhole(*record, source);
            requireCacheable(dictionary, source);
        }
    }
    return 0;
}
