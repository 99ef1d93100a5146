/*
 * Loads the default level data and checks it as a whole: the form of its property lists, whether
 * targets can be reached, how they fit the tutorials and vary, and the order of the kitchen
 * prices. To judge reach, the orders of a level are turned into the best possible score for each
 * target word, and amounts and star thresholds are held against that. The property lists go
 * through a small strict parser, which is itself tried on faulty texts. The fixture loads the data
 * before each test body.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "data/game_data.h"
#include "data/level_data.h"
#include "data/remote/level_keys.h"
#include "data/remote/level_sources.h"
#include "data/remote/plist.h"
#include "data/start_up.h"
#include "engine/system/assets.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

using testing::AnyOf;
using testing::Each;

// Empty parts between separators are kept, but a separator at the end adds none: "a+" gives one
// part, and an empty text gives no parts.
std::vector<std::string> split(std::string_view text, char separator) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> parts;
    for (std::string part; std::getline(stream, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

// These are the words that perfectScores counts, so only their amounts can be compared with what
// the customers order.
bool isScoreWord(const std::string& word) {
    return word == "coins1" || word == "likes1" || word == "dishes1";
}

/// What one item of an order pays, by its code.
int priceOf(int restaurant, const std::string& code) {
    // The first letter alone picks the ids, except for C. A code such as MD1 therefore sums the
    // same two ids as M, without its dressing.
    std::vector<int> ids;
    switch (code.front()) {
        case 'M':
            ids = {kMainDishBaseId, kCookedMainItemId};
            break;
        case 'A':
            ids = {kEntreeBaseId, kCookedEntreeItemId};
            break;
        case 'C':
            // Any code longer than the bare C adds the first dressing.
            ids = code == "C" ? std::vector{kCookieId} : std::vector{kCookieId, kCookieDressing1Id};
            break;
        case 'S':
            ids = {kSideOrderId};
            break;
        default:
            ids = {kDrinkId};
    }
    float price = 0;
    for (const int id : ids) {
        price += GameData::priceOf(restaurant, id);
    }
    // The fraction is cut off after the sum, so 1.5 and 1.5 make 3 and not 2.
    return static_cast<int>(price);
}

/// The score, by target word, of serving everybody in time for a tip and a like.
std::map<std::string, int> perfectScores(int restaurant, int level) {
    constexpr int kTip = 2;
    std::map<std::string, int> scores;
    for (const std::string_view order : GameData::ordersOf(restaurant, level)) {
        scores["likes1"] += 1;
        // With M at 10 and D at 5, the order "2M,1D" adds 3 dishes and 2 * (10 + 2) + 1 * (5 + 2)
        // = 31 coins. The customer counts as one like, however many items are ordered.
        for (const std::string& item : split(order, ',')) {
            // The count is a single digit, and everything after it is the item's code.
            const int count = item.front() - '0';
            scores["dishes1"] += count;
            scores["coins1"] += count * (priceOf(restaurant, item.substr(1)) + kTip);
        }
    }
    return scores;
}

// Checks one variant of one level. The amounts run parallel to the words of the target text. A
// failed ASSERT leaves only this function, so the caller goes on with the next variant or level.
void expectPlayable(const std::string& targets, const std::vector<int>& amounts,
                    const std::vector<int>& stars, const std::map<std::string, int>& perfect) {
    const std::vector<std::string> words = split(targets, '+');
    EXPECT_THAT(words, Each(AnyOf("coins1", "likes1", "dishes1", "time1", "nlc1", "trash1", "burn1")));
    EXPECT_LE(words.size(), 3U);
    ASSERT_EQ(amounts.size(), words.size());
    // Exactly one score word is required because the stars are measured in it. This also
    // guarantees that the search below finds something to index with.
    ASSERT_EQ(std::ranges::count_if(words, isScoreWord), 1);

    const auto scoreWord = std::ranges::find_if(words, isScoreWord);
    const int target = amounts[scoreWord - words.begin()];
    EXPECT_GT(target, 0);
    // From here the checks form a chain: target <= first star < second star < third star <=
    // perfect score. Raising one number can thus break the next check.
    EXPECT_LE(target, stars[0]);
    EXPECT_LT(stars[0], stars[1]);
    EXPECT_LT(stars[1], stars[2]);
    EXPECT_LE(stars[2], perfect.at(*scoreWord));
}

// Returns a level index from 0, or the number of levels if no target text contains the word. An
// "at least" check on the result therefore also passes when the word is never used.
int firstLevelWith(const PlistDataVariables& data, std::string_view word) {
    const auto hasWord = [&](const std::string& targets) { return targets.find(word) != std::string::npos; };
    return static_cast<int>(std::ranges::find_if(data.plistTargets, hasWord) - data.plistTargets.begin());
}

/// Reads a property list of keys with string and integer values, and says what is wrong with it, if anything.
/// This is stricter than the game's reader, which takes almost anything.
class PropertyListCheck {
public:
    // Only a view is kept, so the text must live until fault() has returned.
    explicit PropertyListCheck(std::string_view text) : rest_(text) {}

    // Returns an empty text if the list is well formed. Reading uses up rest_, so call it once per
    // object.
    std::string fault() {
        if (!take(R"(<?xml version="1.0" encoding="UTF-8"?>)")) {
            return "no XML declaration";
        }
        // Comments are accepted only here, between the declaration and the list. One inside the
        // dictionary is reported as a missing key.
        while (skipBlanks(), rest_.starts_with("<!--")) {
            // XML allows no double hyphen inside a comment, so the text between the markers is
            // searched for one as well.
            const std::size_t end = rest_.find("-->");
            if (end == std::string_view::npos ||
                rest_.substr(4, end - 4).find("--") != std::string_view::npos) {
                return "a comment that does not end well";
            }
            rest_.remove_prefix(end + 3);
        }
        if (!take(R"(<plist version="1.0">)") || !take("<dict>")) {
            return "no list and dictionary";
        }
        std::set<std::string> keys;
        while (!take("</dict>")) {
            const std::optional<std::string_view> key = element("key");
            // The emplace fails for a key that was seen before, which makes a repeated key a fault
            // like a missing one.
            if (!key || !keys.emplace(*key).second) {
                return fmt::format("a missing or repeated key before: {}", rest_.substr(0, 40));
            }
            // If the next tag is not an integer, nothing but blanks is used up and a string can
            // still be tried. An integer tag around 1.5 is read, but does not parse, and is a
            // fault.
            const std::optional<std::string_view> number = element("integer");
            if (!(number ? parseInteger(*number).has_value() : element("string").has_value())) {
                return fmt::format("no string or integer for {}", *key);
            }
        }
        return take("</plist>") && (skipBlanks(), rest_.empty()) ? "" : "something after the dictionary";
    }

private:
    void skipBlanks() {
        while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_.front()))) {
            rest_.remove_prefix(1);
        }
    }

    // On a mismatch only the blanks are gone, so the caller can try another tag at the same place.
    bool take(std::string_view tag) {
        skipBlanks();
        if (!rest_.starts_with(tag)) {
            return false;
        }
        rest_.remove_prefix(tag.size());
        return true;
    }

    /// Character data with no markup and no entity in it.
    std::optional<std::string_view> element(std::string_view name) {
        if (!take(fmt::format("<{}>", name))) {
            return std::nullopt;
        }
        // An entity ends the content too: in x&y the content is x, and the closing tag is then not
        // found. With neither character left, the content is all the rest.
        const std::size_t end = rest_.find_first_of("<&");
        const std::string_view content = rest_.substr(0, end);
        rest_.remove_prefix(content.size());
        if (!take(fmt::format("</{}>", name))) {
            return std::nullopt;
        }
        return content;
    }

    // What is still to be read; it shrinks from the front.
    std::string_view rest_;
};

class ShippedLevels : public EngineTest {
protected:
    ShippedLevels() { loadDefaultGameData(); }
};

TEST_F(ShippedLevels, AreValidPropertyLists) {
    for (const LevelSource& source : kLevelSources) {
        EXPECT_EQ(PropertyListCheck(loadText(source.defaultText)).fault(), "") << source.defaultText;
    }
    const auto declared = [](std::string_view dictionary) {
        return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>{})",
                           dictionary);
    };
    // Each row pairs a text with a part of the expected message. A text may break off after its
    // fault, since reading stops there.
    const std::pair<std::string, std::string_view> faults[] = {
        {R"(<plist version="1.0"><dict></dict></plist>)", "no XML declaration"},
        {R"(<?xml version="1.0" encoding="UTF-8"?><!-- a -- b -->)", "comment"},
        {R"(<?xml version="1.0" encoding="UTF-8"?><dict></dict>)", "no list"},
        {declared("<key>a</key><string>x&y</string></dict></plist>"), "no string"},
        {declared("<key>a</key><integer>1.5</integer></dict></plist>"), "no string"},
        {declared("<key>a</key><true/></dict></plist>"), "no string"},
        {declared("<key>a</key><string>1</string><key>a</key>"), "repeated key"},
        {declared("<key>a</key><string>1</string><!-- b --></dict></plist>"), "key"},
        {declared("</dict></plist><plist>"), "after the dictionary"},
    };
    for (const auto& [text, fault] : faults) {
        EXPECT_THAT(PropertyListCheck(text).fault(), testing::HasSubstr(fault)) << text;
    }
}

TEST_F(ShippedLevels, AreWellFormedAndAskForNoMoreThanTheirCustomersOrder) {
    for (const RestaurantInfo& restaurant : kRestaurants) {
        const PlistDataVariables& data = *levelDataOf(restaurant.number);
        for (int level = 0; level < restaurant.levelCount; ++level) {
            SCOPED_TRACE(testing::Message() << restaurant.sceneName << ", level index " << level);
            // Both variants of a level are held against the same scores, because the orders do not
            // depend on the variant.
            const auto perfect = perfectScores(restaurant.number, level);
            expectPlayable(data.plistTargets[level], data.plistTargetAmount[level],
                           data.plistStarScore[level], perfect);
            expectPlayable(data.plistTargets2[level], data.plistTargetAmount2[level],
                           data.plistStarScore2[level], perfect);
        }
    }
}

TEST_F(ShippedLevels, FitTheStoryAndTheTutorials) {
    const PlistDataVariables& data = *levelDataOf(kBreakfastRestaurant);
    EXPECT_EQ(data.plistTargets[0], "coins1");
    EXPECT_EQ(data.plistTargetAmount[0], std::vector{55});
    EXPECT_EQ(firstLevelWith(data, "dishes1"), 4);
    EXPECT_EQ(firstLevelWith(data, "time1"), 5);
    EXPECT_THAT(data.plistTargets[5], testing::Not(testing::HasSubstr("dishes1")));
    EXPECT_GE(firstLevelWith(data, "likes1"), 7);
    // The first finish of this level cannot earn three stars.
    EXPECT_LE(data.plistStarsRequire[6], 2);

    int leastEarnedInThreeWins = 0;
    for (int level = 0; level < 3; ++level) {
        // The coin target has to come first, because the next line takes amount 0 as coins. The
        // first level adds 55.
        ASSERT_THAT(data.plistTargets[level], testing::StartsWith("coins1"));
        leastEarnedInThreeWins += data.plistTargetAmount[level][0];
    }
    EXPECT_EQ(*GameData::CoinsRequiredForCookieStoveUpgrade, 1);
    EXPECT_LE(*GameData::CoinsRequiredForCookieTrayUpgrade, leastEarnedInThreeWins);
}

TEST_F(ShippedLevels, VaryTheirTargets) {
    for (const auto variant : {&PlistDataVariables::plistTargets, &PlistDataVariables::plistTargets2}) {
        std::vector<std::set<std::string>> sets;
        for (const RestaurantInfo& restaurant : kRestaurants) {
            std::set<std::string> kinds;
            for (const std::string& targets : levelDataOf(restaurant.number)->*variant) {
                const std::vector<std::string> words = split(targets, '+');
                // As sets, "coins1+time1" and "time1+coins1" count as the same targets.
                sets.emplace_back(words.begin(), words.end());
                kinds.insert(words.begin(), words.end());
            }
            // Seven is the number of words that expectPlayable allows, so every restaurant but the
            // breakfast one must use them all.
            EXPECT_TRUE(restaurant.number == kBreakfastRestaurant || kinds.size() == 7)
                << restaurant.sceneName;
        }
        // The list runs on from one restaurant to the next, so three equal sets in a row fail
        // across that border too.
        for (std::size_t level = 2; level < sets.size(); ++level) {
            EXPECT_FALSE(sets[level] == sets[level - 1] && sets[level] == sets[level - 2]) << level;
        }
    }
}

TEST_F(ShippedLevels, GiveTheKitchenPricesInTheOrderOfTheirKeys) {
    const struct {
        int restaurant;
        std::vector<std::string> keys;
    } cases[] = {
        {kBreakfastRestaurant, {"W1KU_1", "W1KU_2", "W1KU_3.1", "W1KU_3.2"}},
        {kFishRestaurant,
         {"W2KU_1.1", "W2KU_1.2", "W2KU_2.1", "W2KU_2.2", "W2KU_3.1", "W2KU_3.2", "W2KU_4.1", "W2KU_4.2",
          "W2KU_5.1", "W2KU_5.2", "W2KU_6.1", "W2KU_6.2"}},
    };
    // Each key gets a price of its own, so that the order of the list shows in the prices.
    constexpr int kFirstPrice = 100;
    for (const auto& [restaurant, keys] : cases) {
        const LevelSource& source = levelSourceOf(restaurant);
        PlistDictionary dictionary = ManipulateXMLString(loadText(source.defaultText));
        std::vector<int> prices;
        for (const std::string& key : keys) {
            // The size is taken before the push, so the keys get 100, 101, 102 and so on.
            prices.push_back(kFirstPrice + std::ssize(prices));
            dictionary[key] = std::to_string(prices.back());
        }
        const std::optional<PlistDataVariables> record = GetDataFromDictionary(dictionary, source);
        ASSERT_TRUE(record) << restaurant;
        // The comparison covers length and order: the four breakfast keys must give exactly 100,
        // 101, 102, 103.
        EXPECT_EQ(record->kitchen, prices) << restaurant;
    }
}

TEST_F(ShippedLevels, AreTheSameInTheTwoRestaurantsThatShareACacheFile) {
    EXPECT_TRUE(*levelDataOf(kBurgerRestaurant) == *levelDataOf(kIndianRestaurant));
}

} // namespace
} // namespace zestivo
