#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zestivo {

/// The device's leaderboards.
class ScoreService {
public:
    using OnDone = std::function<void(bool success)>;
    /// Hears of no scores when the board could not be read.
    using OnScores = std::function<void(const std::vector<int>& scores)>;

    virtual ~ScoreService() = default;

    virtual void authenticate(OnDone onDone) = 0;
    virtual void loadScores(const std::string& board, OnScores onScores) = 0;
    virtual void report(const std::string& board, int score, OnDone onDone) = 0;
    virtual void showBoard(const std::string& board) = 0;
};

} // namespace zestivo
