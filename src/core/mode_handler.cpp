/*
 * Looks up fees, rewards, fixtures and challenges in the loaded modes data by walking its nested
 * lists: play mode, then difficulty, then overs. The two helpers at the top do the last two steps
 * for entries and for rewards, and Expected logs a look-up that found nothing. Results that are
 * pointers or references point into ModesData, so they hold only until that data is read again or
 * changed.
 */
#include "core/mode_handler.h"

#include "core/find_first.h"

namespace wick::game {
namespace {

// Null if either the difficulty or the overs has no row. The overs arrive as a plain int, and a
// number that no row carries ends in null as well.
const EntryTypeInfo* GetEntryTypeInfo(const std::vector<DifficultyEntryInfo>& rows, eDifficulty difficulty,
                                      int overType) {
    const auto* byDifficulty = FindFirst(rows, &DifficultyEntryInfo::Difficulty, difficulty);
    if (!byDifficulty) return nullptr;
    const auto* row =
        FindFirst(byDifficulty->OverEntryInfoList, &OverEntryInfo::OverType, static_cast<eOverType>(overType));
    return row ? &row->m_EntryInfo : nullptr;
}

// Takes null for the rewards, so a caller can hand over the result of its own search unchecked. A
// missing row gives 0 coins.
int GetCurrencyInfo(const ModeCurrencyInfo* rewards, eDifficulty difficulty, int overType) {
    if (!rewards) return 0;
    const auto* byDifficulty =
        FindFirst(rewards->DifficultyCurrencyInfoList, &DifficultyCurrencyInfo::Difficulty, difficulty);
    if (!byDifficulty) return 0;
    const auto* row =
        FindFirst(byDifficulty->OverCurrencyInfoList, &OverCurrencyInfo::OverType, static_cast<eOverType>(overType));
    return row ? row->m_CurrencyInfo.m_Amount : 0;
}

// Passes the row through unchanged, null included. It only adds the warning, so the caller still
// has to handle null.
template <class Row>
const Row* Expected(const Row* row, std::string_view what) {
    if (!row) Log::Warning("The modes data has no such {}", what);
    return row;
}

}  // namespace

Ref<ModeHandler> ModeHandler::SharedInstance() {
    return FindShared<ModeHandler>();
}

void ModeHandler::Initialize() {
    ModesData.ReadDataFromPlugin();
}

const std::vector<TournamentTeam>& ModeHandler::GetQualifiledTeamsInTournament() const {
    return ModesData.data.TournamentData.QualifiedTeams;
}

// Gives null without a warning for a team that did not qualify, unlike the look-ups that go
// through Expected.
const TournamentTeam* ModeHandler::GetTeamInfo(eTeam team) const {
    return FindFirst(GetQualifiledTeamsInTournament(), &TournamentTeam::Team, team);
}

const MatchInfo* ModeHandler::GetMatchInfo(eTeam team, int round) const {
    const TournamentTeam* side = GetTeamInfo(team);
    return Expected(side ? RowAt(side->KOMatches, round) : nullptr, "fixture");
}

int ModeHandler::GetTournamentMatchReward(eDifficulty difficulty) const {
    const auto* row = FindFirst(ModesData.data.TournamentData.Rewards, &TournamentRewadInfo::Difficulty, difficulty);
    return Expected(row, "tournament reward") ? row->Reward.RewardAmount : 0;
}

// A missing row is null and not a free entry, so check the pointer before reading the type or the
// amount.
const EntryTypeInfo* ModeHandler::GetTournamentEntryType(eDifficulty difficulty, int overType) const {
    return Expected(GetEntryTypeInfo(ModesData.data.TournamentData.EntryFeeListTournament, difficulty, overType),
                    "tournament entry");
}

const EntryTypeInfo* ModeHandler::GetQuickMatchEntryType(eTournament pool, ePlayMode mode, eDifficulty difficulty,
                                                         int overType) const {
    const QuickMatchData& data = ModesData.data.QuickMatchData;
    // Every pool other than ZQP reads the WQM lists, here and in GetQuickMatchReward.
    const auto* fees = FindFirst(pool == eTournament::ZQP ? data.EntryFeeListZQP : data.EntryFeeListWQM,
                                 &ModeEntryInfo::PlayMode, mode);
    return Expected(fees ? GetEntryTypeInfo(fees->DifficultyEntryInfoList, difficulty, overType) : nullptr,
                    "quick-match entry");
}

int ModeHandler::GetQuickMatchReward(eTournament pool, ePlayMode mode, eDifficulty difficulty, int overType,
                                     eMatchResult result) const {
    const QuickMatchData& data = ModesData.data.QuickMatchData;
    const auto* rewards = FindFirst(pool == eTournament::ZQP ? data.RewardListZQP : data.RewardListWQM,
                                    &ModeCurrencyInfo::PlayMode, mode);
    // A missing reward row ends as 0 here without a warning.
    const int forAWin = GetCurrencyInfo(rewards, difficulty, overType);
    // Only a loss or a tie is scaled; any other result gets the full amount.
    if (result != eMatchResult::LOSE && result != eMatchResult::TIE) return forAWin;
    const float factor = result == eMatchResult::LOSE ? data.m_MatchLostMultiplier : data.m_MatchTieMultiplier;
    // The cast drops the fraction: a win worth 125 with a factor of 0.5 gives 62.5, paid as 62.
    // ModesSaveData::Problem accepts only factors from 0 to 1, so a share that passed it is never
    // more than the win.
    return static_cast<int>(static_cast<float>(forAWin) * factor);
}

const std::vector<ChallengeCategory>& ModeHandler::GetChallengeList() const {
    return ModesData.data.ChallengesData.ChallengeCategories;
}

const Challenge* ModeHandler::GetChallengeInfo(eChallengeMode category, int index) const {
    const auto* found = FindFirst(GetChallengeList(), &ChallengeCategory::ChallengeMode, category);
    return Expected(found ? RowAt(found->Challenges, index) : nullptr, "challenge");
}

}  // namespace wick::game
