#pragma once

#include <optional>

namespace wick::game {

inline constexpr int kHighestLevel = 15;

// The level that a career total of runs earns, from 1 to 15. A total exactly on the edge between two levels earns
// none, and the player keeps the level they had.
std::optional<int> LevelForRuns(int totalRuns);

}  // namespace wick::game
