/*
 * Signs the player in and lets the answer decide whether scores are read or reported. Until it
 * arrives authenticated_ is false, so a score posted earlier is dropped, not queued.
 */
#include "services/leaderboard/leaderboard.h"

#include "engine/core/log.h"
#include "services/outside/outside.h"
#include "services/outside/score_service.h"

namespace zestivo {
namespace {

void DidLoadLeaderboard(const std::vector<int>& scores) {
    logInfo("Received {} scores", scores.size());
    for (const int score : scores) {
        logInfo("{}", score);
    }
}

void didReportScore(bool success) {
    logInfo("{}", success ? "Reported score successfully" : "Failed to report score");
}

} // namespace

void Leaderboard::onFirstFrame() {
    outside().scores->authenticate(callTo(*this, &Leaderboard::ProcessAuthentication));
}

void Leaderboard::ProcessAuthentication(bool success) {
    authenticated_ = success;
    logInfo("{}", success ? "Authenticated, checking scores..." : "Failed to authenticate");
    // Called after a failure too, where the flag makes it do nothing.
    DoLeaderboard();
}

void Leaderboard::DoLeaderboard() const {
    if (authenticated_) {
        outside().scores->loadScores(kBoard, DidLoadLeaderboard);
    }
}

// The board is asked for whatever the sign-in state; only the reading of scores depends on it.
void Leaderboard::ShowUI() {
    outside().scores->showBoard(kBoard);
    DoLeaderboard();
}

void Leaderboard::PostScore(int score) {
    if (authenticated_) {
        logInfo("Reporting score {} on leaderboard {}", score, kBoard);
        outside().scores->report(kBoard, score, didReportScore);
    }
}

} // namespace zestivo
