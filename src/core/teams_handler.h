#pragma once

#include <string>
#include <vector>

#include "core/data_file.h"
#include "core/game_enums.h"
#include "engine/engine.h"
#include "presentation/character_skin.h"

namespace wick::game {

struct CharacterInfo {
    std::string CharacterName;
    ePlayingStyle BattingStyle = ePlayingStyle::RIGHT_HAND;
    float RunRate = 0;
    ePlayingStyle BowlingStyle = ePlayingStyle::RIGHT_HAND;
    eBowlingStyle BowlingType = eBowlingStyle::FAST;
    float BowlerAverage = 0;
    eCharacterSkin CharacterSkin = eCharacterSkin::ASIAN_01;
    RECORD_FIELDS(CharacterName, BattingStyle, RunRate, BowlingStyle, BowlingType, BowlerAverage, CharacterSkin)
};

struct TeamInfo {
    eTeam Team = eTeam::INDIA;
    std::string ShortName;
    std::vector<CharacterInfo> Characters;  // in batting order
    RECORD_FIELDS(Team, ShortName, Characters)
};

struct TeamsSaveData {
    std::vector<TeamInfo> WQMTeams;
    std::vector<TeamInfo> ZQPTeams;
    RECORD_FIELDS(WQMTeams, ZQPTeams)

    const TeamInfo* GetTeamInfo(eTeam team) const;
    // Why a match could not be played from this data, or "".
    std::string Problem() const;
};

struct TeamsData : DataFile<TeamsSaveData> {
    TeamsData() : DataFile("TeamsData.txt") {}
};

// Answers the squads of "TeamsData.txt", which it reads on its first frame.
class TeamsHandler : public Component {
public:
    game::TeamsData TeamsData;

    static Ref<TeamsHandler> SharedInstance();

    const std::vector<TeamInfo>& GetTeams(eTournament pool) const;
    const TeamInfo* GetTeamInfo(eTeam team) const;  // null for an unknown side
    std::string GetTeamShortName(eTeam team) const;

private:
    void OnFirstFrame() override;
};

}  // namespace wick::game
