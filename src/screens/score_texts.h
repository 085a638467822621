#pragma once

// The sentences and figures of the match's screens.

#include <string>

namespace wick::game {

/// With two decimals and thousands grouped, as "1,250.00".
std::string RateText(float rate);
/// "0" before he has faced a ball.
std::string StrikeRateText(int runs, int balls);

/// How a match ended, as the result screens tell it.
struct MatchOutcome {
    bool tied = false, playerWon = false, playerBattedLast = false;
    int target = 0, runs = 0, wickets = 0;  // of the last innings

    /// "<team> WON BY ", "<team> LOSE BY " or "IT'S A TIE."
    std::string Verdict(const std::string& playersTeam) const;
    /// "4 WICKETS " or "10 RUNS "; empty for a tie.
    std::string Margin() const;

    static MatchOutcome OfLastMatch();
};

}  // namespace wick::game
