/*
 * Plays one whole campaign as the expert and one as the casual player from the same seed, then
 * prints an SVG chart of their first scores against each level's targets. Both campaigns run
 * before anything is drawn, since the bars and dots are scaled by level data that the second run
 * keeps loaded. Every height is a share of the level's own three-star score, so levels with very
 * different scores fit one scale. The drawing helpers write straight to standard output, so the
 * order of the calls is the order of the layers.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "data/level_data.h"
#include "playtest/player/campaign.h"
#include "playtest/tuning/tuning_verbs.h"

namespace zestivo {
namespace {

constexpr double kLeft = 56;
constexpr double kBottom = 380;
constexpr double kLevelWidth = 9;
/// From no score to three stars.
constexpr double kHeight = 230;
constexpr double kHighestShare = 1.35;
// SVG's y grows downwards, so the top is the smaller number: 380 - 1.35 * 230 = 69.5, which leaves
// the space above for the legend.
constexpr double kTop = kBottom - kHighestShare * kHeight;
constexpr double kRight = kLeft + kGlobalLevels * kLevelWidth;

// In the order of unlocking, not by restaurant number.
constexpr const char* kRestaurantNames[] = {"Breakfast", "Fish",    "Bistro", "Donuts",
                                            "Pizza",     "Burgers", "Indian"};
constexpr const char* kTargetColor = "#e8c48c";
constexpr const char* kKeyColor = "#b57f3a";
constexpr const char* kCasualColor = "#1f77c4";
constexpr const char* kExpertColor = "#d2402f";

// Takes a zero-based level across all restaurants and gives the left edge of its column; a
// fraction lands within the column.
double xOf(double globalLevel) {
    return kLeft + globalLevel * kLevelWidth;
}

// Scores beyond the highest share are drawn at the top edge, so a dot there may stand for more
// than 135%.
double yOf(double shareOfThreeStars) {
    return kBottom - std::min(shareOfThreeStars, kHighestShare) * kHeight;
}

// The level counts from zero within its restaurant. The factor 1.0 keeps the division from
// dropping the fraction.
double yOf(int restaurant, int level, int score) {
    return yOf(1.0 * score / levelDataOf(restaurant)->plistStarScore[level].back());
}

// The text goes into the markup as it is, so it must hold no '<' or '&'.
void drawText(double x, double y, std::string_view anchor, std::string_view text) {
    fmt::print("<text x='{:g}' y='{:g}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
}

void drawBar(double x, double top, double bottom, const char* color) {
    fmt::print("<rect x='{:g}' y='{:.1f}' width='7' height='{:.1f}' fill='{}'/>\n", x, top, bottom - top,
               color);
}

void drawDot(double x, double y, const char* color, bool isFilled = true) {
    fmt::print("<circle cx='{:g}' cy='{:.1f}' r='2.6' stroke='{}' fill='{}'/>\n", x, y, color,
               isFilled ? color : "white");
}

void drawAxes() {
    for (int percent = 0; percent <= 125; percent += 25) {
        const double y = yOf(percent / 100.0);
        fmt::print("<path d='M{:g} {:g}H{:g}' stroke='{}'/>\n", kLeft, y, kRight,
                   percent == 100 ? "#555" : "#ddd");
        drawText(kLeft - 6, y + 4, "end", fmt::format("{}%", percent));
    }
    for (const RestaurantInfo& restaurant : kRestaurants) {
        const int first = restaurant.firstLevel;
        fmt::print("<path d='M{:g} {:g}V{:g}' stroke='#999'/>\n", xOf(first), kTop, kBottom + 8);
        // Levels are shown counting from one: a first level of 10 with 20 levels reads "11-30".
        drawText(xOf(first + restaurant.levelCount / 2.0), kBottom + 22, "middle",
                 fmt::format("{} {}-{}", kRestaurantNames[unlockIndexOf(restaurant.number)], first + 1,
                             first + restaurant.levelCount));
    }
}

void drawLegend() {
    constexpr double kY = 52;
    drawText(kLeft, 26, "start",
             "Targets, and the first try at each level, as a share of the three-star score");
    drawBar(kLeft, kY - 11, kY, kTargetColor);
    drawText(kLeft + 12, kY, "start", "target");
    drawBar(kLeft + 80, kY - 11, kY, kKeyColor);
    drawText(kLeft + 92, kY, "start", "more for the key");
    drawDot(kLeft + 230, kY - 4, kCasualColor);
    drawText(kLeft + 240, kY, "start", "casual");
    drawDot(kLeft + 310, kY - 4, kExpertColor);
    drawText(kLeft + 320, kY, "start", "expert; a hollow dot missed the key");
}

void drawTargets() {
    for (const RestaurantInfo& restaurant : kRestaurants) {
        const PlistDataVariables& data = *levelDataOf(restaurant.number);
        for (int level = 0; level < restaurant.levelCount; ++level) {
            const std::vector<int>& stars = data.plistStarScore[level];
            // A bar 7 wide in a column of 9 leaves a gap of 1 on either side.
            const double x = xOf(restaurant.firstLevel + level) + 1;
            const double target = yOf(restaurant.number, level, stars.front());
            drawBar(x, target, kBottom, kTargetColor);
            // With one star for the key, the target is already the key's score and nothing is
            // stacked on it.
            if (const int forKey = data.plistStarsRequire[level]; forKey > 1) {
                drawBar(x, yOf(restaurant.number, level, stars[forKey - 1]), target, kKeyColor);
            }
        }
    }
}

void drawFirstTries(const Campaign& campaign, const char* color) {
    for (const CampaignPlay& play : campaign.plays) {
        const LevelResult& result = play.result;
        // Replays are skipped, as they would put several dots in one column.
        if (play.attempt == 1) {
            // Half a level further is the middle of the bar: 4.5 from the column's edge, as is 1 +
            // 7 / 2.
            drawDot(xOf(globalLevelOf(result.restaurant, result.level) + 0.5),
                    yOf(result.restaurant, result.level, result.score), color, result.key);
        }
    }
}

Campaign campaignOf(const Skill& skill, std::uint64_t seed) {
    GameRun game({.seed = seed});
    return playCampaign(game, {.skill = skill});
}

bool drawChart(const RunOptions& run) {
    const Campaign expert = campaignOf(kExpert, run.seed);
    // This run stays alive, for the level data that it has read.
    GameRun game({.seed = run.seed});
    const Campaign casual = playCampaign(game, {.skill = kCasual});

    fmt::print(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {:g} {:g}' font-family='sans-serif' "
        "font-size='13'>\n<rect width='100%' height='100%' fill='white'/>\n",
        kRight + 14, kBottom + 36);
    drawAxes();
    drawLegend();
    drawTargets();
    drawFirstTries(expert, kExpertColor);
    // Drawn last, so a casual dot covers an expert one at the same score.
    drawFirstTries(casual, kCasualColor);
    fmt::print("</svg>\n");
    // The chart is printed in full even when a campaign stops early; only the result tells of it.
    return expert.hasReachedTheEnd && casual.hasReachedTheEnd;
}

} // namespace

VerbAction declareChart(CLI::App&) {
    return drawChart;
}

} // namespace zestivo
