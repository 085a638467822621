/*
 * Looks up sides and squads in the teams data, which is read on the first frame, and judges
 * whether that data can be played from.
 */
#include "core/teams_handler.h"

#include "core/find_first.h"

namespace wick::game {

const TeamInfo* TeamsSaveData::GetTeamInfo(eTeam team) const {
    // A side listed in both pools is answered from WQMTeams.
    const TeamInfo* national = FindFirst(WQMTeams, &TeamInfo::Team, team);
    return national ? national : FindFirst(ZQPTeams, &TeamInfo::Team, team);
}

std::string TeamsSaveData::Problem() const {
    for (const eTeam team : AllValues<eTeam>()) {
        const TeamInfo* side = GetTeamInfo(team);
        // NONE needs no squad. For any other side ten characters are too few, and the text
        // returned makes SyncManager::Parse refuse the whole file.
        if (team != eTeam::NONE && (!side || side->Characters.size() < kSquadSize))
            return fmt::format("{} has no squad of eleven", team);
    }
    return "";
}

Ref<TeamsHandler> TeamsHandler::SharedInstance() {
    return FindShared<TeamsHandler>();
}

void TeamsHandler::OnFirstFrame() {
    TeamsData.ReadDataFromPlugin();
}

const std::vector<TeamInfo>& TeamsHandler::GetTeams(eTournament pool) const {
    return pool == eTournament::ZQP ? TeamsData.data.ZQPTeams : TeamsData.data.WQMTeams;
}

const TeamInfo* TeamsHandler::GetTeamInfo(eTeam team) const {
    const TeamInfo* side = TeamsData.data.GetTeamInfo(team);
    if (!side) Log::Warning("The teams data has no side {}", team);
    return side;
}

std::string TeamsHandler::GetTeamShortName(eTeam team) const {
    const TeamInfo* side = GetTeamInfo(team);
    // An unknown side gives an empty name, after GetTeamInfo has logged it.
    return side ? side->ShortName : "";
}

}  // namespace wick::game
