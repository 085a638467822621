#include "core/modes_data.h"

#include <algorithm>
#include <set>

#include "core/find_first.h"
#include "core/group_table.h"

namespace wick::game {
namespace {

// Every match that can be set up needs an entry that the screens know how to offer, or it cannot be played at all.
std::string EntryProblem(const std::vector<DifficultyEntryInfo>& entries, const std::string& what) {
    for (const eDifficulty difficulty : AllValues<eDifficulty>()) {
        const DifficultyEntryInfo* byDifficulty = FindFirst(entries, &DifficultyEntryInfo::Difficulty, difficulty);
        for (const eOverType overs : AllValues<eOverType>()) {
            const OverEntryInfo* entry =
                byDifficulty ? FindFirst(byDifficulty->OverEntryInfoList, &OverEntryInfo::OverType, overs) : nullptr;
            if (!entry || !EnumFromInt<eEntryType>(ToInt(entry->m_EntryInfo.entryType)))
                return fmt::format("{} has no entry for {} {}", what, difficulty, overs);
        }
    }
    return "";
}

std::string QuickMatchEntryProblem(const std::vector<ModeEntryInfo>& pool, eTournament sides) {
    for (const ePlayMode mode : AllValues<ePlayMode>()) {
        const ModeEntryInfo* byMode = FindFirst(pool, &ModeEntryInfo::PlayMode, mode);
        const std::string what = fmt::format("the {} quick match {}", sides, mode);
        if (!byMode) return what + " has no entries";
        if (std::string problem = EntryProblem(byMode->DifficultyEntryInfoList, what); !problem.empty()) return problem;
    }
    return "";
}

}  // namespace

std::string ModesSaveData::Problem() const {
    for (std::string problem : {EntryProblem(TournamentData.EntryFeeListTournament, "the tournament"),
                                QuickMatchEntryProblem(QuickMatchData.EntryFeeListWQM, eTournament::WQM),
                                QuickMatchEntryProblem(QuickMatchData.EntryFeeListZQP, eTournament::ZQP)}) {
        if (!problem.empty()) return problem;
    }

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
