#pragma once

#include <vector>

#include "core/modes_data.h"
#include "engine/engine.h"

namespace wick::game {

// Answers the fees, rewards, fixtures and challenges of "ModesData.txt". Every look-up takes the first row that
// matches, and gives null or 0 when there is none.
class ModeHandler : public Component {
public:
    game::ModesData ModesData;

    static Ref<ModeHandler> SharedInstance();
    void Initialize();

    const std::vector<TournamentTeam>& GetQualifiledTeamsInTournament() const;
    const TournamentTeam* GetTeamInfo(eTeam team) const;
    const MatchInfo* GetMatchInfo(eTeam team, int round) const;
    int GetTournamentMatchReward(eDifficulty difficulty) const;
    const EntryTypeInfo* GetTournamentEntryType(eDifficulty difficulty, int overType) const;

    const EntryTypeInfo* GetQuickMatchEntryType(eTournament pool, ePlayMode mode, eDifficulty difficulty,
                                                int overType) const;
    int GetQuickMatchReward(eTournament pool, ePlayMode mode, eDifficulty difficulty, int overType,
                            eMatchResult result) const;

    const std::vector<ChallengeCategory>& GetChallengeList() const;
    const Challenge* GetChallengeInfo(eChallengeMode category, int index) const;
};

}  // namespace wick::game
