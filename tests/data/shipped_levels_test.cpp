#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "data/game_data.h"
#include "data/level_data.h"
#include "data/start_up.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

using testing::AnyOf;
using testing::Each;

std::vector<std::string> split(std::string_view text, char separator) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> parts;
    for (std::string part; std::getline(stream, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

bool isScoreWord(const std::string& word) {
    return word == "coins1" || word == "likes1" || word == "dishes1";
}

/// What one item of an order pays, by its code.
int priceOf(int restaurant, const std::string& code) {
    std::vector<int> ids;
    switch (code.front()) {
        case 'M':
            ids = {kMainDishBaseId, kCookedMainItemId};
            break;
        case 'A':
            ids = {kEntreeBaseId, kCookedEntreeItemId};
            break;
        case 'C':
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
    return static_cast<int>(price);
}

/// The score, by target word, of serving everybody in time for a tip and a like.
std::map<std::string, int> perfectScores(int restaurant, int level) {
    constexpr int kTip = 2;
    std::map<std::string, int> scores;
    for (const std::string_view order : GameData::ordersOf(restaurant, level)) {
        scores["likes1"] += 1;
        for (const std::string& item : split(order, ',')) {
            const int count = item.front() - '0';
            scores["dishes1"] += count;
            scores["coins1"] += count * (priceOf(restaurant, item.substr(1)) + kTip);
        }
    }
    return scores;
}

void expectPlayable(const std::string& targets, const std::vector<int>& amounts,
                    const std::vector<int>& stars, const std::map<std::string, int>& perfect) {
    const std::vector<std::string> words = split(targets, '+');
    EXPECT_THAT(words, Each(AnyOf("coins1", "likes1", "dishes1", "time1", "nlc1", "trash1", "burn1")));
    EXPECT_LE(words.size(), 3U);
    ASSERT_EQ(amounts.size(), words.size());
    ASSERT_EQ(std::ranges::count_if(words, isScoreWord), 1);

    const auto scoreWord = std::ranges::find_if(words, isScoreWord);
    const int target = amounts[scoreWord - words.begin()];
    EXPECT_GT(target, 0);
    EXPECT_LE(target, stars[0]);
    EXPECT_LT(stars[0], stars[1]);
    EXPECT_LT(stars[1], stars[2]);
    EXPECT_LE(stars[2], perfect.at(*scoreWord));
}

int firstLevelWith(const PlistDataVariables& data, std::string_view word) {
    const auto hasWord = [&](const std::string& targets) { return targets.find(word) != std::string::npos; };
    return static_cast<int>(std::ranges::find_if(data.plistTargets, hasWord) - data.plistTargets.begin());
}

class ShippedLevels : public EngineTest {
protected:
    ShippedLevels() { loadDefaultGameData(); }
};

TEST_F(ShippedLevels, AreWellFormedAndAskForNoMoreThanTheirCustomersOrder) {
    for (const RestaurantInfo& restaurant : kRestaurants) {
        const PlistDataVariables& data = *levelDataOf(restaurant.number);
        for (int level = 0; level < restaurant.levelCount; ++level) {
            SCOPED_TRACE(testing::Message() << restaurant.sceneName << ", level index " << level);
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
                sets.emplace_back(words.begin(), words.end());
                kinds.insert(words.begin(), words.end());
            }
            EXPECT_TRUE(restaurant.number == kBreakfastRestaurant || kinds.size() == 7)
                << restaurant.sceneName;
        }
        for (std::size_t level = 2; level < sets.size(); ++level) {
            EXPECT_FALSE(sets[level] == sets[level - 1] && sets[level] == sets[level - 2]) << level;
        }
    }
}

TEST_F(ShippedLevels, AreTheSameInTheTwoRestaurantsThatShareACacheFile) {
    EXPECT_TRUE(*levelDataOf(kBurgerRestaurant) == *levelDataOf(kIndianRestaurant));
}

} // namespace
} // namespace zestivo
