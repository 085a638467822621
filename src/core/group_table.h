#pragma once

#include <array>

namespace wick::game {

inline constexpr int kGroupSize = 5;
inline constexpr int kGroupRounds = 4;
inline constexpr int kWinPoints = 2;

// The columns of the points table. Unscoped, because they index a row.
namespace GROUP_TABLE {
enum Column { WIN, LOST, TIED, POINTS, COUNT };
}

// One row for each side of the player's group, in the group's order.
using GroupTable = std::array<std::array<int, GROUP_TABLE::COUNT>, kGroupSize>;

void RecordWin(GroupTable& table, int winner, int loser);
void RecordTie(GroupTable& table, int first, int second);

// Plays out the round's other match. `roll` is drawn from 0 to 99. The first side wins only when that cannot take it
// past the player, and the match is never tied.
void SimulateOtherMatch(GroupTable& table, int player, int first, int second, int roll);

bool HasQualified(const GroupTable& table, int player);

}  // namespace wick::game
