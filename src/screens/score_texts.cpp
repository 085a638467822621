/*
 * Turns match figures into display text, and copies the game's state at the end of a match into a
 * MatchOutcome that words its own verdict and margin.
 */
#include "screens/score_texts.h"

#include "core/game_manager.h"
#include "engine/base/text.h"
#include "match/roles.h"

namespace wick::game {

std::string RateText(float rate) {
    // Rounding to whole hundredths before the split lets a carry reach the units: 5.999 becomes
    // 600, then "6.00".
    const int hundredths = RoundToInt(std::round(rate * 100));
    return fmt::format("{}.{:02}", WithThousands(hundredths / 100), hundredths % 100);
}

std::string StrikeRateText(int runs, int balls) {
    return balls == 0 ? "0" : RateText(static_cast<float>(runs) / static_cast<float>(balls) * 100);
}

std::string MatchOutcome::Verdict(const std::string& playersTeam) const {
    if (tied) return "IT'S A TIE.";
    return playersTeam + (playerWon ? " WON BY " : " LOSE BY ");
}

std::string MatchOutcome::Margin() const {
    if (tied) return "";
    // Holds whichever side chased. Target 151 and 140 runs give 151 - 1 - 140 = 10 runs; a chase
    // won with 6 down gives 10 - 6 = 4 wickets.
    const bool chaseSucceeded = playerWon == playerBattedLast;
    return chaseSucceeded ? ToText(10 - wickets) + " WICKETS " : ToText(target - 1 - runs) + " RUNS ";
}

MatchOutcome MatchOutcome::OfLastMatch() {
    const GameManager& game = TheGame();
    // Positional, in the order of the struct's fields: two flags or two numbers swapped here would
    // still compile.
    return {game.isMatchDraw, game.isPlayerTeamWin,  game.isPlayerBatting,
            game.TargetRuns,  game.CurrentMatchRuns, game.WicketCount};
}

}  // namespace wick::game
