/*
 * Works out scoring figures from the arguments and constant tables alone, without keeping state.
 * Both tables are read through Row, which forces the difficulty into their range. The hat-trick
 * test builds on the streak count, which reads a list from its latest delivery backwards.
 */
#include "match/control/match_rules.h"

#include <algorithm>
#include <cstddef>

namespace wick::game {
namespace {

constexpr RunRateBand kTargetBands[] = {
    // by difficulty
    {7.4f, 8.5f},
    {8.8f, 10.0f},
    {12.0f, 18.0f},
};

constexpr int kRunRateRewards[][3] = {
    // by difficulty; for a rate up to 5, up to 10, and above
    {75, 100, 125},
    {150, 175, 200},
    {300, 350, 400},
};

// A damaged save can hold any number for the difficulty.
std::size_t Row(eDifficulty difficulty) {
    return static_cast<std::size_t>(std::clamp(difficulty, eDifficulty::EASY, eDifficulty::HARD));
}

}  // namespace

OverTally TallyOver(std::span<const BALL_TYPE> deliveries) {
    OverTally tally;
    for (const BALL_TYPE delivery : deliveries) {
        if (delivery == BALL_TYPE::GOOD_BALL)
            ++tally.legal;
        else
            ++tally.extras;
        if (delivery == BALL_TYPE::WIDE_BALL) ++tally.wides;
    }
    return tally;
}

RunRateBand TargetBand(eDifficulty difficulty) {
    return kTargetBands[Row(difficulty)];
}

std::optional<eDifficulty> DifficultyForLevel(int level) {
    // Levels up to 5 are easy, 6 to 10 medium and 11 to 15 hard; 16 gives none.
    if (level < 6) return eDifficulty::EASY;
    if (level < 11) return eDifficulty::MEDIUM;
    if (level <= 15) return eDifficulty::HARD;
    return std::nullopt;
}

int FinalStreak(std::span<const int> sequence) {
    // The marks 1, 0, 1, 1 give 2. An empty list gives 0.
    const auto firstMiss = std::find_if(sequence.rbegin(), sequence.rend(), [](int mark) { return mark != 1; });
    return static_cast<int>(firstMiss - sequence.rbegin());
}

bool CompletesHatTrick(std::span<const int> sequence) {
    const int streak = FinalStreak(sequence);
    // Equality keeps the fourth and fifth in a row from counting again.
    return streak == 3 || streak == 6;
}

int RunRateReward(eDifficulty difficulty, float runRate) {
    const int column = runRate <= 5 ? 0 : runRate <= 10 ? 1 : 2;
    return kRunRateRewards[Row(difficulty)][column];
}

int HowmanyValueRequired(int FinalGoal, int CurrentValue) {
    return std::max(FinalGoal - CurrentValue, 0);
}

}  // namespace wick::game
