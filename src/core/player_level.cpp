/*
 * Finds the level by searching ascending run edges: 250 lands on 300 at index 2 and gives level 3,
 * while totals above 2700 land past the end and give 15.
 */
#include "core/player_level.h"

#include <algorithm>
#include <array>

namespace wick::game {

std::optional<int> LevelForRuns(int totalRuns) {
    constexpr std::array kEdges = {100, 200, 300, 400, 500, 700, 900, 1100, 1300, 1500, 1800, 2100, 2400, 2700};
    // Each new edge adds a level, so kHighestLevel must rise with it.
    static_assert(kEdges.size() + 1 == kHighestLevel);
    const auto edge = std::ranges::lower_bound(kEdges, totalRuns);
    if (edge != kEdges.end() && *edge == totalRuns) return std::nullopt;
    return static_cast<int>(edge - kEdges.begin()) + 1;
}

}  // namespace wick::game
