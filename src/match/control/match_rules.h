#pragma once

#include <optional>
#include <span>

#include "core/game_enums.h"
#include "match/control/ball_type.h"

// The rules of scoring that need no scene.
namespace wick::game {

struct OverTally {
    int legal = 0;
    int extras = 0;  // no-balls and wides
    int wides = 0;
};

OverTally TallyOver(std::span<const BALL_TYPE> deliveries);

// Runs per over that a chase asks for.
struct RunRateBand {
    float min;
    float max;
};

RunRateBand TargetBand(eDifficulty difficulty);

// None for a level past the last band: the choice made in the menus stands.
std::optional<eDifficulty> DifficultyForLevel(int level);

// How many deliveries in a row, up to the latest, are marked with a 1.
int FinalStreak(std::span<const int> sequence);

// The third and the sixth boundary in a row each complete a hat-trick.
bool CompletesHatTrick(std::span<const int> sequence);

// The coins that a challenge adds for the run rate reached.
int RunRateReward(eDifficulty difficulty, float runRate);

int HowmanyValueRequired(int FinalGoal, int CurrentValue);

}  // namespace wick::game
