/*
 * Describes the contents of "ModesData.txt" as nested records. Fees and rewards are trees with a
 * play mode at the top, then a difficulty, then a number of overs with the amount at the leaf;
 * tournament fees start at the difficulty. Each level is a list of rows that carry their own key,
 * so rows are found by searching and not by position. ModeHandler does the searching, and
 * ModesSaveData::Problem checks the whole.
 */
#pragma once

#include <string>
#include <vector>

#include "core/data_file.h"
#include "core/game_enums.h"
#include "core/reward_info.h"
#include "modes/challenge.h"

namespace wick::game {

NAMED_ENUM(eGroup, GROUP_A, GROUP_B);
NAMED_ENUM(eEntryType, FREE, AD_ONLY, COIN_ONLY, AD_COIN);

// The amount is checked as coins whatever the entry type is, so even a free entry needs a valid
// one.
struct EntryTypeInfo {
    eEntryType entryType = eEntryType::FREE;
    int m_Amount = 0;
    RECORD_FIELDS(entryType, m_Amount)
};

struct OverEntryInfo {
    eOverType OverType = eOverType::OVER_3;
    EntryTypeInfo m_EntryInfo;
    RECORD_FIELDS(OverType, m_EntryInfo)
};

struct DifficultyEntryInfo {
    eDifficulty Difficulty = eDifficulty::EASY;
    std::vector<OverEntryInfo> OverEntryInfoList;
    RECORD_FIELDS(Difficulty, OverEntryInfoList)
};

struct ModeEntryInfo {
    ePlayMode PlayMode = ePlayMode::BAT_ONLY;
    std::vector<DifficultyEntryInfo> DifficultyEntryInfoList;
    RECORD_FIELDS(PlayMode, DifficultyEntryInfoList)
};

// ModeHandler::GetQuickMatchReward returns only the amount, so its caller does not learn the
// currency type.
struct CurrencyInfo {
    eRewardType currencyType = eRewardType::COINS;
    int m_Amount = 0;
    RECORD_FIELDS(currencyType, m_Amount)
};

struct OverCurrencyInfo {
    eOverType OverType = eOverType::OVER_3;
    CurrencyInfo m_CurrencyInfo;
    RECORD_FIELDS(OverType, m_CurrencyInfo)
};

struct DifficultyCurrencyInfo {
    eDifficulty Difficulty = eDifficulty::EASY;
    std::vector<OverCurrencyInfo> OverCurrencyInfoList;
    RECORD_FIELDS(Difficulty, OverCurrencyInfoList)
};

struct ModeCurrencyInfo {
    ePlayMode PlayMode = ePlayMode::BAT_ONLY;
    std::vector<DifficultyCurrencyInfo> DifficultyCurrencyInfoList;
    RECORD_FIELDS(PlayMode, DifficultyCurrencyInfoList)
};

struct QuickMatchData {
    // Both factors scale the reward for a win and must lie from 0 to 1. Left at 0, a loss or a tie
    // pays nothing.
    float m_MatchLostMultiplier = 0;
    float m_MatchTieMultiplier = 0;
    std::vector<ModeEntryInfo> EntryFeeListWQM;
    std::vector<ModeCurrencyInfo> RewardListWQM;
    std::vector<ModeEntryInfo> EntryFeeListZQP;
    std::vector<ModeCurrencyInfo> RewardListZQP;
    RECORD_FIELDS(m_MatchLostMultiplier, m_MatchTieMultiplier, EntryFeeListWQM, RewardListWQM, EntryFeeListZQP,
                  RewardListZQP)
};

// One fixture as seen from the team that holds it. The opponent must be another team of the same
// group.
struct MatchInfo {
    eTeam OpponentTeam = eTeam::INDIA;
    eStadium Stadium = eStadium::DELHI;
    RECORD_FIELDS(OpponentTeam, Stadium)
};

struct TournamentTeam {
    eTeam Team = eTeam::INDIA;
    eGroup Group = eGroup::GROUP_A;
    std::vector<MatchInfo> KOMatches;  // the group fixtures, by round
    RECORD_FIELDS(Team, Group, KOMatches)
};

struct TournamentRewadInfo {
    eDifficulty Difficulty = eDifficulty::EASY;
    RewardInfo Reward;
    RECORD_FIELDS(Difficulty, Reward)
};

// Needs two full groups of teams, and an entry row for every pairing of difficulty and overs. A
// missing reward row is accepted and pays 0.
struct TournamentData {
    std::vector<TournamentTeam> QualifiedTeams;
    std::vector<TournamentRewadInfo> Rewards;
    std::vector<DifficultyEntryInfo> EntryFeeListTournament;
    RECORD_FIELDS(QualifiedTeams, Rewards, EntryFeeListTournament)
};

// A default one is not playable: its lists are empty, so Problem reports the first missing entry.
struct ModesSaveData {
    // The members bear the names of their types, so the types are written with their namespace to
    // keep the two apart.
    game::TournamentData TournamentData;
    game::QuickMatchData QuickMatchData;
    game::ChallengesData ChallengesData;
    RECORD_FIELDS(TournamentData, QuickMatchData, ChallengesData)

    // Why a tournament or a quick match could not be played from this data, or which amount of coins is damaged; ""
    // when neither.
    std::string Problem() const;
};

struct ModesData : DataFile<ModesSaveData> {
    ModesData() : DataFile("ModesData.txt") {}
};

}  // namespace wick::game
