#include "core/modes_data.h"

#include <algorithm>
#include <set>

#include "core/group_table.h"

namespace wick::game {

std::string ModesSaveData::Problem() const {
    std::set<eTeam> groupA;
    std::set<eTeam> groupB;
    const auto groupOf = [&](const TournamentTeam& side) -> std::set<eTeam>& {
        return side.Group == eGroup::GROUP_B ? groupB : groupA;
    };

    const auto& sides = TournamentData.QualifiedTeams;
    for (const TournamentTeam& side : sides) {
        if (groupA.contains(side.Team) || groupB.contains(side.Team))
            return fmt::format("{} is listed twice", side.Team);
        groupOf(side).insert(side.Team);
    }
    if (groupA.size() != kGroupSize || groupB.size() != kGroupSize) return "the tournament needs two groups of five";

    for (const TournamentTeam& side : sides) {
        const bool insideGroup = std::ranges::all_of(side.KOMatches, [&](const MatchInfo& fixture) {
            return fixture.OpponentTeam != side.Team && groupOf(side).contains(fixture.OpponentTeam);
        });
        if (side.KOMatches.size() < kGroupRounds || !insideGroup)
            return fmt::format("{} needs four fixtures inside its group", side.Team);
    }
    return "";
}

}  // namespace wick::game
