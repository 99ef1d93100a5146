/*
 * Turns a level's row of words and numbers into one amount for each kind of target, and keeps the
 * result in fields that outlast a single component. The table of kinds pairs a word with the
 * member it sets, so parsing is one loop over the table. Kinds that the text does not name keep
 * kNoTarget.
 */
#include "level/targets/target_handler.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/shared_preferences.h"

namespace zestivo {
namespace {

struct TargetKind {
    std::string_view word;
    int LevelTargets::*amount;
    bool isBan = false;
};

constexpr TargetKind kKinds[] = {
    {.word = "coins", .amount = &LevelTargets::coins},
    {.word = "nlc", .amount = &LevelTargets::nlc, .isBan = true},
    {.word = "likes", .amount = &LevelTargets::likes},
    {.word = "trash", .amount = &LevelTargets::trash, .isBan = true},
    {.word = "burn", .amount = &LevelTargets::burn, .isBan = true},
    {.word = "time", .amount = &LevelTargets::time},
    {.word = "dishes", .amount = &LevelTargets::dishes},
};

} // namespace

LevelTargets parseTargets(std::string_view text, const std::vector<int>& amounts) {
    LevelTargets targets;
    for (const TargetKind& kind : kKinds) {
        const std::size_t lastMention = text.rfind(kind.word);
        if (lastMention == std::string_view::npos) {
            continue;
        }
        // The plus signs before a word give its place among the amounts: in "coins+trash+likes"
        // with 500, 0 and 20, two stand before likes, which gets 20. A word that occurs twice
        // takes the place of its last mention.
        const auto position = std::ranges::count(text.substr(0, lastMention), '+');
        if (kind.isBan) {
            // A ban is 0 whatever its amount says, but it still takes up a place in the list.
            targets.*kind.amount = 0;
        } else if (position < std::ssize(amounts)) {
            targets.*kind.amount = amounts[position];
        }
    }
    return targets;
}

LevelTargets targetsOfSelectedLevel() {
    GameData::InitTargetTypes();
    GameData::InitTargetAmount();
    GameData::InitTargetTypes2();
    GameData::InitTargetAmount2();

    const int restaurant = SharedPreferences::SelectedRestaurant.get();
    const int level = SharedPreferences::SelectedLevelOrg.get();
    // A stored value above zero selects the second pair of tables.
    if (SharedPreferences::restaurantAndLevels(restaurant, level).get() > 0) {
        return parseTargets(GameData::TargetType2->at(level), GameData::TargetAmount2->at(level));
    }
    return parseTargets(GameData::TargetType->at(level), GameData::TargetAmount->at(level));
}

LevelTargets TargetHandler::get() {
    return {.coins = coins,
            .nlc = nlc,
            .likes = likes,
            .trash = trash,
            .burn = burn,
            .time = time,
            .dishes = dishes};
}

void TargetHandler::set(const LevelTargets& targets) {
    coins = targets.coins;
    nlc = targets.nlc;
    likes = targets.likes;
    trash = targets.trash;
    burn = targets.burn;
    time = targets.time;
    dishes = targets.dishes;
}

} // namespace zestivo
