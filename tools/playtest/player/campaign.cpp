/*
 * Plays the kitchens in order, repeating each level until its key is collected, and records each
 * play. Before a level it may buy upgrades for as long as coins allow, and it keeps account of
 * gems that disappear. If one level takes too many tries the campaign stops there, and what was
 * played so far is still returned.
 */
#include "playtest/player/campaign.h"

#include <algorithm>
#include <utility>

#include "data/shared_preferences.h"
#include "level/controller/level_score.h"
#include "playtest/game_run.h"
#include "playtest/player/navigator.h"
#include "playtest/player/shopping.h"
#include "progression/keys/level_progress.h"
#include "progression/wallet/wallet.h"

namespace zestivo {
namespace {

class Career {
public:
    Career(GameRun& game, const CampaignRules& rules, const std::function<void(const LevelResult&)>& onPlayed)
        : game_(game), rules_(rules), onPlayed_(onPlayed) {}

    Campaign play() {
        if (collectAllKeys()) {
            goToWorld(game_);
            watchGems();
        }
        campaign_.keys = SharedPreferences::Medals.get();
        campaign_.hasReachedTheEnd = SharedPreferences::EndGamePopupDisplayed.get();
        return campaign_;
    }

private:
    bool collectAllKeys() {
        for (const RestaurantInfo& restaurant : kRestaurants) {
            for (int level = 0; level < restaurant.levelCount; ++level) {
                // A level whose key is already held isn't played at all. The check on attempt runs
                // after the key test, so a key won on the last permitted try still counts.
                for (int attempt = 1; !hasKey(restaurant.number, level); ++attempt) {
                    if (attempt > kMostTriesAtLevel) {
                        return false;
                    }
                    playOnce(restaurant.number, level, attempt);
                }
            }
        }
        return true;
    }

    void playOnce(int restaurant, int level, int attempt) {
        goToLevelPopup(game_, restaurant, level);
        // Read before shopping, so the record shows what the player had to spend.
        const int coins = wallet::balance(wallet::Currency::Coins);
        if (rules_.buysUpgrades && !isLevelRunning()) {
            shop(level);
        }
        goToLevel(game_, restaurant, level);

        const int upgradesLeft = upgradesLeftIn(restaurant);
        // Plays only until the level is finished, looking at the gems each time the condition is
        // tested; playLevel then brings back the result.
        playUntil(game_, rules_.skill, [this] {
            watchGems();
            return *MainGameController::gameIsFinished;
        });
        const LevelResult result = playLevel(game_, rules_.skill);
        watchGems();
        campaign_.plays.push_back({result, attempt, upgradesLeft, coins});
        if (onPlayed_) {
            onPlayed_(result);
        }
    }

    void shop(int level) {
        // The balance is read again on each turn because a purchase lowers it; the loop ends when
        // nothing more is affordable.
        while (const auto upgrade = affordableUpgrade(level, wallet::balance(wallet::Currency::Coins))) {
            buyUpgrade(game_, upgrade->item.id);
        }
    }

    /// Called between every gain and any chance to spend, so that no gain hides a loss.
    void watchGems() {
        const int gems = wallet::balance(wallet::Currency::Gems);
        // From 10 gems to 7, exchange returns 10 and stores 7, which adds 3. From 7 to 12 the
        // difference is -5 and adds nothing. Since gems_ starts at 0, the opening balance counts
        // as a gain.
        campaign_.gemsSpent += std::max(std::exchange(gems_, gems) - gems, 0);
    }

    GameRun& game_;
    // These are references to the caller's objects, so a Career mustn't outlive the call that made
    // it.
    const CampaignRules& rules_;
    const std::function<void(const LevelResult&)>& onPlayed_;
    Campaign campaign_;
    int gems_ = 0;
};

} // namespace

int Campaign::mostTries() const {
    // The maximum of an empty range is undefined, so a campaign without plays answers 0.
    return plays.empty() ? 0 : std::ranges::max(plays, {}, &CampaignPlay::attempt).attempt;
}

int Campaign::threeStarsFirstTry() const {
    return static_cast<int>(std::ranges::count_if(plays, [](const CampaignPlay& play) {
        return play.attempt == 1 && play.result.stars == kMostStars;
    }));
}

Campaign playCampaign(GameRun& game, const CampaignRules& rules,
                      const std::function<void(const LevelResult&)>& onPlayed) {
    return Career(game, rules, onPlayed).play();
}

} // namespace zestivo
