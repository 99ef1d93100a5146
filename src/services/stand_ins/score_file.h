#pragma once

#include "services/outside/score_service.h"

namespace zestivo {

/// Stands in for the leaderboards: each board's best scores, highest first, in the data folder.
class ScoreFile final : public ScoreService {
public:
    static constexpr const char* kName = "leaderboard.json";
    static constexpr std::size_t kMostScores = 10;

    void authenticate(OnDone onDone) override { onDone(true); }
    void loadScores(const std::string& board, OnScores onScores) override;
    void report(const std::string& board, int score, OnDone onDone) override;
    void showBoard(const std::string& board) override;
};

} // namespace zestivo
