/*
 * Builds a level record from a dictionary of texts, or refuses it as a whole.
 * GetDataFromDictionary walks the levels and then the kitchen prices, reading each value through
 * one WorldValues. A bad value does not stop the walk: a substitute is stored, the first faulty
 * key is remembered, and the record is dropped at the end.
 */
#include "data/remote/level_keys.h"

#include "data/game_data.h"
#include "data/keys.h"
#include "engine/core/log.h"

namespace zestivo {
namespace {

constexpr int kStars = 3;

bool isCount(int value) {
    return value >= 0 && value <= kHighestCount;
}

/// Reads the values of one world, and remembers the first key that was missing or unusable.
class WorldValues {
public:
    WorldValues(const PlistDictionary& dictionary, std::string_view prefix)
        : dictionary_(dictionary), prefix_(prefix) {}

    std::string text(const std::string& item) {
        // A missing key becomes an empty text, so one check catches both cases.
        const std::string_view value = valueOf(dictionary_, prefix_ + item).value_or("");
        require(!value.empty(), item);
        return std::string(value);
    }

    int number(const std::string& item, int highest) {
        // Text that is no integer becomes -1, which isCount rejects. If text() has already
        // reported the key, this second report changes nothing.
        const int value = parseInteger(text(item)).value_or(-1);
        require(isCount(value) && value <= highest, item);
        return value;
    }

    /// Counts, every one: a level's clock cannot hold a number of seconds near the end of an int.
    std::vector<int> numbers(const std::string& item, std::ptrdiff_t fewest) {
        // One unreadable part empties the whole list, which then fails the length check because
        // callers ask for at least one number.
        const std::vector<int> values = SplitStringtoint(text(item)).value_or(std::vector<int>());
        require(std::ssize(values) >= fewest && std::ranges::all_of(values, isCount), item);
        return values;
    }

    const std::string& faultyKey() const { return faultyKey_; }

private:
    void require(bool holds, const std::string& item) {
        // Later faults are ignored, so the log names the first bad key in reading order.
        if (!holds && faultyKey_.empty()) {
            faultyKey_ = prefix_ + item;
        }
    }

    // Held by reference, so the dictionary must outlive this reader.
    const PlistDictionary& dictionary_;
    std::string prefix_;
    std::string faultyKey_;
};

std::ptrdiff_t wordsIn(const std::string& targets) {
    // Words are joined by plus signs: two signs make three words, which need at least three
    // amounts.
    return std::ranges::count(targets, '+') + 1;
}

void appendLevel(PlistDataVariables& record, WorldValues& values, int level) {
    // Levels count from 0 here but from 1 in the keys: level 0 with the prefix W1 reads its first
    // targets from W1T1L1.
    const std::string ending = fmt::format("L{}", level + 1);
    record.plistTargets.push_back(values.text("T1" + ending));
    record.plistTargets2.push_back(values.text("T2" + ending));
    // The target text must be appended first, because its last entry sets how many amounts are
    // needed.
    record.plistTargetAmount.push_back(values.numbers("TA" + ending, wordsIn(record.plistTargets.back())));
    record.plistTargetAmount2.push_back(values.numbers("TA2" + ending, wordsIn(record.plistTargets2.back())));
    record.plistStarsRequire.push_back(values.number("Stars" + ending, kStars));
    record.plistStarsRequire2.push_back(values.number("Stars2" + ending, kStars));
    record.plistStarScore.push_back(values.numbers("StarScore" + ending, kStars));
    record.plistStarScore2.push_back(values.numbers("StarScore2" + ending, kStars));
}

} // namespace

// The order matters, since InitCoinsForKitchenUpgrade finds prices by position: KU_1.1, KU_1.2,
// KU_2.1 and so on, or the four breakfast keys.
std::vector<std::string> priceKeysOf(int restaurant) {
    if (restaurant == kBreakfastRestaurant) {
        return {"KU_1", "KU_2", "KU_3.1", "KU_3.2"};
    }
    std::vector<std::string> items;
    for (int item = 1; item <= GameData::kKitchenItems; ++item) {
        items.push_back(fmt::format("KU_{}.1", item));
        items.push_back(fmt::format("KU_{}.2", item));
    }
    return items;
}

std::optional<PlistDataVariables> GetDataFromDictionary(const PlistDictionary& dictionary,
                                                        const LevelSource& source) {
    WorldValues values(dictionary, source.worldPrefix);
    PlistDataVariables record;
    for (int level = 0; level < levelCountOf(source.restaurant); ++level) {
        appendLevel(record, values, level);
    }
    for (const std::string& item : priceKeysOf(source.restaurant)) {
        record.kitchen.push_back(values.number(item, kHighestCount));
    }
    if (!values.faultyKey().empty()) {
        logError("reaching here means that data is missing so we Have Missing data: {}", values.faultyKey());
        return {};
    }
    return record;
}

} // namespace zestivo
