/*
 * Updates the points table in place, each result changing the rows of both sides, and reaches rows
 * through at(), which throws on a row outside the group.
 */
#include "core/group_table.h"

namespace wick::game {
namespace {

constexpr int kTiePoints = 1;
// Three wins give 6 and qualify; two wins give 4 and need a tie as well.
constexpr int kQualifyingPoints = 5;
constexpr int kFirstSideWinPercent = 60;

}  // namespace

void RecordWin(GroupTable& table, int winner, int loser) {
    ++table.at(winner)[GROUP_TABLE::WIN];
    table.at(winner)[GROUP_TABLE::POINTS] += kWinPoints;
    ++table.at(loser)[GROUP_TABLE::LOST];
}

void RecordTie(GroupTable& table, int first, int second) {
    for (const int side : {first, second}) {
        ++table.at(side)[GROUP_TABLE::TIED];
        table.at(side)[GROUP_TABLE::POINTS] += kTiePoints;
    }
}

void SimulateOtherMatch(GroupTable& table, int player, int first, int second, int roll) {
    // With the player on 4, a first side on 2 may win and draw level, but one on 3 may not.
    const bool staysBehindPlayer =
        table.at(first)[GROUP_TABLE::POINTS] + kWinPoints <= table.at(player)[GROUP_TABLE::POINTS];
    if (roll < kFirstSideWinPercent && staysBehindPlayer)
        RecordWin(table, first, second);
    else
        RecordWin(table, second, first);
}

bool HasQualified(const GroupTable& table, int player) {
    return table.at(player)[GROUP_TABLE::POINTS] >= kQualifyingPoints;
}

}  // namespace wick::game
