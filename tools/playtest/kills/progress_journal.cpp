/*
 * Records what a preference store is asked to do and later judges the record. The journaling store
 * wraps another one and writes a line for each load, one before each commit and one after it.
 * readJournal() replays these lines into the committed contents and, if the record stops inside a
 * commit, the contents that were under way. During the replay each commit is held against two
 * rules of the game: coins and kitchen upgrades change together, and a level's result is stored no
 * later than the commit that ends the level.
 */
#include "playtest/kills/progress_journal.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <set>
#include <variant>

#include "data/restaurants.h"
#include "data/shared_preferences.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;
using Json = nlohmann::json;

Json toJson(const PreferenceValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

// The type is told from the form of the number. A float of 2 is written as 2.0 and so comes back
// as a float, which matters because maps compare equal only if the types match too. Whatever is no
// number must be text, or get() throws.
PreferenceValue fromJson(const Json& value) {
    if (value.is_number_integer()) {
        return value.get<int>();
    }
    if (value.is_number_float()) {
        return value.get<float>();
    }
    return value.get<std::string>();
}

Json toJson(const std::vector<Preference>& preferences) {
    Json object = Json::object();
    for (const Preference& preference : preferences) {
        // If a key comes twice, the later value stays, as it does in mapOf().
        object[preference.key] = toJson(preference.value);
    }
    return object;
}

PreferenceMap mapFrom(const Json& object) {
    PreferenceMap values;
    for (const auto& [key, value] : object.items()) {
        values[key] = fromJson(value);
    }
    return values;
}

/// A key that a kitchen upgrade raises.
struct UpgradeKey {
    std::string name;
    double byDefault;
    /// Nothing but a purchase raises it.
    bool isOnlyBought;
};

std::vector<UpgradeKey> upgradeKeys() {
    std::vector<UpgradeKey> upgrades;
    // Takes the name and the default from keys of different value types; the default becomes a
    // double so that all can be compared alike.
    const auto add = [&](const auto& key, bool isOnlyBought) {
        upgrades.push_back(
            {std::string(std::string_view(key.name)), static_cast<double>(key.byDefault), isOnlyBought});
    };
    for (const RestaurantInfo& restaurant : kRestaurants) {
        for (int station = 0; station < keys::mainIngredientsMaxCounts.columns; ++station) {
            add(keys::mainIngredientsMaxCounts(restaurant.number, station), true);
        }
        add(keys::NewSideOrderMaxCounts(restaurant.number, 0), true);
        // Each goes with the places of its item.
        for (int column = 0; column < keys::CookingTimeUpgrade.columns; ++column) {
            add(keys::CookingTimeUpgrade(restaurant.number, column), false);
        }
        // A level opens the first drink part by itself.
        for (int part = 0; part < keys::drinksMaxCounts.columns; ++part) {
            add(keys::drinksMaxCounts(restaurant.number, part), false);
        }
    }
    // The upgrade lesson gives the first of these.
    add(keys::UnlockedStoves, false);
    add(keys::UnlockedTrays, true);
    return upgrades;
}

// A key that is missing, or that holds text, counts as its default. So the first raise of an
// upgrade shows: with a default of 1, going from no entry to 2 is a rise, and from no entry to a
// stored 1 is not.
double numberIn(const PreferenceMap& values, const std::string& key, double byDefault) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return byDefault;
    }
    return std::visit(
        [&](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                return byDefault;
            } else {
                return static_cast<double>(held);
            }
        },
        found->second);
}

bool hasRisen(const IntKey& key, const PreferenceMap& before, const PreferenceMap& after) {
    const std::string name(std::string_view(key.name));
    return numberIn(after, name, key.byDefault) > numberIn(before, name, key.byDefault);
}

/// Coins are spent on kitchen upgrades and lost for burnt dishes; an upgrade and its price go together in
/// one commit.
std::optional<std::string> halfPurchase(const PreferenceMap& before, const PreferenceMap& after, int commit) {
    // The maps are swapped on purpose: coins that have risen from after to before have fallen.
    // From 100 to 60 counts as paid.
    const bool hasPaid = hasRisen(keys::coinsCount, after, before);
    const bool hasBurnt = hasRisen(keys::BurnedDishes, before, after);
    bool hasBought = false;
    for (const UpgradeKey& upgrade : upgradeKeys()) {
        if (numberIn(after, upgrade.name, upgrade.byDefault) <=
            numberIn(before, upgrade.name, upgrade.byDefault)) {
            continue;
        }
        // An upgrade that can also come for free is let through without a price, but still counts
        // as bought, so that it can explain coins that were spent.
        if (upgrade.isOnlyBought && !hasPaid) {
            return fmt::format("commit {} raised {} and took no coins", commit, upgrade.name);
        }
        hasBought = true;
    }
    // From 100 to 60 coins with no upgrade raised is a fault, unless the count of burnt dishes
    // rose in the same commit.
    if (hasPaid && !hasBought && !hasBurnt) {
        return fmt::format("commit {} took coins and raised no upgrade", commit);
    }
    return std::nullopt;
}

template <class Key>
std::string nameOf(const Key& key) {
    return std::string(std::string_view(key.name));
}

/// What the finish of a level stores: the stars, keys, unlocks and what it paid.
std::set<std::string> resultKeys() {
    // A set, because every key of every commit is looked up in it. FinishWatch builds it once and
    // keeps it.
    std::set<std::string> names;
    for (const RestaurantInfo& restaurant : kRestaurants) {
        for (int level = 0; level < keys::restaurantAndLevels.columns; ++level) {
            names.insert(nameOf(keys::restaurantAndLevels(restaurant.number, level)));
        }
    }
    for (int level = 0; level < keys::isMedalCollected.size; ++level) {
        names.insert(nameOf(keys::isMedalCollected[level]));
    }
    for (const IntKey& key :
         {keys::Medals, keys::coinsCount, keys::diamondsCount, keys::LastWonLevel, keys::HighestLevelUnlocked,
          keys::totalLevelsWon, keys::latestUnlockedRestaurant, keys::totalCoinsEarned, keys::totalTipEarned,
          keys::LederBoardScore}) {
        names.insert(nameOf(key));
    }
    for (const FlagKey& key : {keys::NewResUnlocked, keys::HasGameEnded, keys::OurScameWorked}) {
        names.insert(nameOf(key));
    }
    return names;
}

// Flags are stored as the texts "true" and "false". A commit that does not mention the flag writes
// neither, so this is false for both values then.
bool writes(const Json& written, const FlagKey& flag, bool value) {
    const auto found = written.find(nameOf(flag));
    return found != written.end() && *found == (value ? "true" : "false");
}

/// Follows each level's finish from the commit that marks the level over to the one that opens its result
/// popup. The result must be in the first of them, so that a game killed in between finds it.
class FinishWatch {
public:
    std::optional<std::string> committed(const Json& written, int commit) {
        std::optional<std::string> late;
        // Tested before the marks below are updated, so the commit that ends a level may carry the
        // result itself. If commit 7 sets isgameOver and stores the stars, nothing is late; if
        // commit 8 stores them, it is reported, even when it opens the popup as well.
        if (const std::optional<std::string> key = resultIn(written); key && endedIn_) {
            late = fmt::format("commit {} stored {} after commit {} had ended the level", commit, *key,
                               *endedIn_);
        }
        // The watch ends when the popup opens or the level is no longer over. Results written
        // after that are not held against the earlier end.
        if (writes(written, keys::PopupAlreadyCalled, true) || writes(written, keys::isgameOver, false)) {
            endedIn_.reset();
        }
        if (writes(written, keys::isgameOver, true)) {
            endedIn_ = commit;
        }
        return late;
    }

private:
    std::optional<std::string> resultIn(const Json& written) const {
        // A pan may still burn a dish after the end, and that costs coins.
        const bool chargesForBurning = written.contains(nameOf(keys::BurnedDishes));
        // Gives the first key that matches, so a commit with several late results is reported
        // once.
        for (const auto& [key, value] : written.items()) {
            const bool isCharge = chargesForBurning && key == nameOf(keys::coinsCount);
            if (resultKeys_.contains(key) && !isCharge) {
                return key;
            }
        }
        return std::nullopt;
    }

    std::set<std::string> resultKeys_ = resultKeys();
    /// The commit that marked the level over, while its popup has not opened.
    std::optional<int> endedIn_;
};

PreferenceMap applied(PreferenceMap values, const Json& changes) {
    // Clearing comes before writing, so that what the same commit writes survives: a=1 and b=2,
    // with everything deleted and a=3 written, leave only a=3. The map is passed by value, so the
    // caller's committed state is untouched.
    if (changes.at("deletesAll").get<bool>()) {
        values.clear();
    }
    for (const auto& [key, value] : changes.at("written").items()) {
        values[key] = fromJson(value);
    }
    return values;
}

} // namespace

// Opened for appending, so a journal that already exists is continued and not emptied.
JournalingStore::JournalingStore(std::unique_ptr<PreferenceStore> store, const std::filesystem::path& journal)
    : store_(std::move(store)), journal_(journal, std::ios::app) {}

PreferenceStore::Contents JournalingStore::load() {
    // Noted only once the store has answered, since the line holds the contents it gave.
    Contents contents = store_->load();
    note(Json{{"loaded", toJson(contents.preferences)}}.dump());
    return contents;
}

bool JournalingStore::commit(const PreferenceChanges& changes) {
    // The two notes enclose the real commit. A journal that ends after the first leaves open
    // whether the store took the change; one that has the second says for certain.
    note(Json{{"commit", {{"deletesAll", changes.deletesAll}, {"written", toJson(changes.written)}}}}.dump());
    const bool isDone = store_->commit(changes);
    note(Json{{"done", isDone}}.dump());
    return isDone;
}

/// Each line reaches the file before the store is touched, so a kill loses none of them.
void JournalingStore::note(const std::string& line) {
    // Flushing hands the line to the kernel, which keeps it when this process is killed; a line
    // still in the stream's buffer would be lost.
    journal_ << line << '\n' << std::flush;
}

// A journal that is missing or empty gives a reading with nothing loaded and no commits, which the
// caller must expect after an early kill.
JournalReading readJournal(const std::filesystem::path& journal) {
    JournalReading reading;
    std::ifstream lines(journal);
    // Numbers every commit that was begun, for the messages; `reading.commits` counts only those
    // that were done.
    int commits = 0;
    FinishWatch finish;
    // The last commit's writes, kept because its "done" line does not repeat them.
    Json pending;
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a broken line gives a discarded value that can be tested for.
        const Json entry = Json::parse(line, nullptr, false);
        if (entry.is_discarded()) {
            // The last line, cut short by the kill; its commit had not begun.
            break;
        }
        if (entry.contains("loaded")) {
            reading.loaded = reading.committed = mapFrom(entry.at("loaded"));
        } else if (entry.contains("commit")) {
            pending = entry.at("commit").at("written");
            // Built on the last committed state and kept apart from it until the "done" line, so
            // both states are known if the journal stops here.
            reading.underWay = applied(reading.committed, entry.at("commit"));
            // Judged as soon as it is begun, so a half purchase is found even if the kill kept the
            // commit from finishing.
            if (auto half = halfPurchase(reading.committed, *reading.underWay, ++commits)) {
                reading.halfPurchases.push_back(std::move(*half));
            }
        } else if (entry.contains("done")) {
            // A commit that the store refused leaves the committed state as it was, and
            // FinishWatch is not told of it.
            if (entry.at("done").get<bool>() && reading.underWay) {
                reading.committed = std::move(*reading.underWay);
                ++reading.commits;
                if (auto late = finish.committed(pending, commits)) {
                    reading.lateResults.push_back(std::move(*late));
                }
            }
            // Cleared whether or not the commit succeeded. What is still set at the end of the
            // journal is therefore a commit that the kill interrupted.
            reading.underWay.reset();
        }
    }
    return reading;
}

PreferenceMap mapOf(const std::vector<Preference>& preferences) {
    PreferenceMap values;
    for (const Preference& preference : preferences) {
        values[preference.key] = preference.value;
    }
    return values;
}

// Goes through a list so that the text has the same form as the journal's own lines.
std::string describe(const PreferenceMap& values) {
    std::vector<Preference> preferences;
    for (const auto& [key, value] : values) {
        preferences.push_back({key, value});
    }
    return toJson(preferences).dump();
}

} // namespace zestivo
