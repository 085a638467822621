#include "playtest/kill_figures.h"

#include "match/control/ball_type.h"

namespace wick::playtest {
namespace {

using game::InGamecontroller;

// The legal balls count, as the over is counted only when the next ball is set up.
bool AreOversUsedUp(const InGamecontroller& match) {
    const int ballsOfInnings = match.TotalOversToPlay * game::kBallsPerOver;
    return match.AreOversUsedUp() || (ballsOfInnings > 0 && match.LegalBallsOfInnings() >= ballsOfInnings);
}

bool IsChaseOver(const InGamecontroller& match) {
    const bool isChase = !match.isBattingBowling || match.inningChange;
    return isChase && match.TargetRuns > 0 && match.IsTargetReached();
}

}  // namespace

Figures FiguresOf(const InGamecontroller& match) {
    return {match.inningChange ? 2 : 1, match.CurrentMatchRuns, match.WicketCount, match.LegalBallsOfInnings()};
}

Figures WhereTheResumeGoes(const InGamecontroller& match) {
    if (!AreOversUsedUp(match) && !match.IsAllOut() && !IsChaseOver(match)) return FiguresOf(match);
    return match.isBattingBowling && !match.inningChange ? Figures{.innings = 2} : Figures{};
}

}  // namespace wick::playtest
