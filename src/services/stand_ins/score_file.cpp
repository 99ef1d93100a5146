/*
 * Keeps a short list of best scores for each board, with all boards in one JSON file. Every method
 * that needs scores reads them afresh through `scoresOn`, and `report` writes the file back with
 * the other boards unchanged.
 */
#include "services/stand_ins/score_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/system/device.h"
#include "services/stand_ins/json_file.h"

namespace zestivo {
namespace {

std::vector<int> scoresOn(const std::string& board) {
    nlohmann::json boards = readJsonFile(ScoreFile::kName);
    std::vector<int> scores;
    for (const nlohmann::json& entry : boards[board]) {
        // Anything but an integer is skipped; an unknown board reads as null, which gives no turns
        // at all.
        if (entry.is_number_integer()) {
            scores.push_back(entry);
        }
    }
    return scores;
}

} // namespace

void ScoreFile::loadScores(const std::string& board, OnScores onScores) {
    onScores(scoresOn(board));
}

void ScoreFile::report(const std::string& board, int score, OnDone onDone) {
    std::vector<int> scores = scoresOn(board);
    scores.push_back(score);
    std::ranges::sort(scores, std::greater());
    // An eleventh score pushes out the lowest, which may be the new one. The min keeps a shorter
    // list from being padded with zeros.
    scores.resize(std::min(scores.size(), kMostScores));

    nlohmann::json boards = readJsonFile(kName);
    boards[board] = scores;
    onDone(writeJsonFile(kName, boards));
}

void ScoreFile::showBoard(const std::string& board) {
    const std::vector<int> scores = scoresOn(board);
    postNotice(scores.empty() ? "There are no scores on this computer yet."
                              : fmt::format("The best scores on this computer: {}", fmt::join(scores, ", ")));
}

} // namespace zestivo
