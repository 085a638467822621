/*
 * Checks the modes data and describes the first fault found, or gives "" when there is none.
 * Problem first asks whether each match that can be set up has an entry, then whether the coin
 * amounts are sound, and last whether the teams form two full groups with fixtures inside them.
 * The helpers share one convention, an empty string for no fault, so each caller passes on the
 * first text that is not empty.
 */
#include "core/modes_data.h"

#include <algorithm>
#include <set>

#include "core/coins.h"
#include "core/find_first.h"
#include "core/group_table.h"

namespace wick::game {
namespace {

// Every match that can be set up needs an entry that the screens know how to offer, or it cannot be played at all.
std::string EntryProblem(const std::vector<DifficultyEntryInfo>& entries, const std::string& what) {
    // Walks the values of the enums and not the rows of the file, because a missing row can only
    // be noticed by asking for it. A new difficulty or number of overs therefore needs rows in the
    // data as well.
    for (const eDifficulty difficulty : AllValues<eDifficulty>()) {
        const DifficultyEntryInfo* byDifficulty = FindFirst(entries, &DifficultyEntryInfo::Difficulty, difficulty);
        for (const eOverType overs : AllValues<eOverType>()) {
            const OverEntryInfo* entry =
                byDifficulty ? FindFirst(byDifficulty->OverEntryInfoList, &OverEntryInfo::OverType, overs) : nullptr;
            // A row can be present and still hold a number that is no eEntryType, which the
            // conversion through int catches. A missing difficulty shows up here too, since it
            // leaves entry null for its first number of overs.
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
        // Reported apart from EntryProblem, because without the mode there is no list to hand on.
        if (!byMode) return what + " has no entries";
        if (std::string problem = EntryProblem(byMode->DifficultyEntryInfoList, what); !problem.empty()) return problem;
    }
    return "";
}

// Walks the rows that exist, so it also checks a repeated row that no look-up would reach. A
// missing row passes here; EntryProblem is the check that finds it.
std::string FeeProblem(const std::vector<DifficultyEntryInfo>& entries, std::string_view what) {
    for (const DifficultyEntryInfo& byDifficulty : entries) {
        for (const OverEntryInfo& row : byDifficulty.OverEntryInfoList) {
            const std::string name =
                fmt::format("the {} entry fee for {} {}", what, byDifficulty.Difficulty, row.OverType);
            if (std::string problem = CoinAmountProblem(row.m_EntryInfo.m_Amount, name); !problem.empty())
                return problem;
        }
    }
    return "";
}

std::string QuickMatchFeeProblem(const std::vector<ModeEntryInfo>& pool) {
    for (const ModeEntryInfo& byMode : pool) {
        if (std::string problem =
                FeeProblem(byMode.DifficultyEntryInfoList, fmt::format("quick match {}", byMode.PlayMode));
            !problem.empty())
            return problem;
    }
    return "";
}

// A missing reward row is no fault: ModeHandler then answers 0 coins. Only the amounts that are
// present are checked.
std::string QuickMatchRewardProblem(const std::vector<ModeCurrencyInfo>& pool) {
    for (const ModeCurrencyInfo& byMode : pool) {
        for (const DifficultyCurrencyInfo& byDifficulty : byMode.DifficultyCurrencyInfoList) {
            for (const OverCurrencyInfo& row : byDifficulty.OverCurrencyInfoList) {
                const std::string name = fmt::format("the quick match {} reward for {} {}", byMode.PlayMode,
                                                     byDifficulty.Difficulty, row.OverType);
                if (std::string problem = CoinAmountProblem(row.m_CurrencyInfo.m_Amount, name); !problem.empty())
                    return problem;
            }
        }
    }
    return "";
}

// A lost or tied match pays a share of a win's reward.
std::string ShareProblem(float share, std::string_view what) {
    // Both ends are allowed, so 0 pays nothing and 1 pays as much as a win, while 1.2 is refused.
    // The test is written as what must hold, so a NaN, which fails every comparison, is refused
    // too.
    return share >= 0 && share <= 1 ? "" : fmt::format("{} is {}, outside 0 to 1", what, share);
}

std::string ChallengeCoinsProblem(const ChallengesData& challenges) {
    for (const ChallengeCategory& category : challenges.ChallengeCategories) {
        for (const Challenge& challenge : category.Challenges) {
            // Ends in a possessive on purpose: the suffixes below complete it, as in "challenge's
            // entry fee".
            const std::string name = fmt::format("a {} challenge's", category.ChallengeMode);
            for (std::string problem : {CoinAmountProblem(challenge.PrimaryObjective.Reward, name + " reward"),
                                        CoinAmountProblem(challenge.SubObjective1.Reward, name + " reward"),
                                        CoinAmountProblem(challenge.SubObjective2.Reward, name + " reward"),
                                        CoinAmountProblem(challenge.unlockValue, name + " entry fee")}) {
                if (!problem.empty()) return problem;
            }
        }
    }
    return "";
}

// Every amount of coins that the data can pay or charge, so that a damaged one never reaches the balance.
std::string CoinsProblem(const ModesSaveData& modes) {
    const game::TournamentData& tournament = modes.TournamentData;
    const game::QuickMatchData& quickMatch = modes.QuickMatchData;
    for (const TournamentRewadInfo& row : tournament.Rewards) {
        const std::string name = fmt::format("the tournament reward for {}", row.Difficulty);
        if (std::string problem = CoinAmountProblem(row.Reward.RewardAmount, name); !problem.empty()) return problem;
    }
    // The whole list is built before the loop looks at it, so all the checks run and the order
    // decides only which fault is reported.
    for (std::string problem :
         {FeeProblem(tournament.EntryFeeListTournament, "tournament"), QuickMatchFeeProblem(quickMatch.EntryFeeListWQM),
          QuickMatchFeeProblem(quickMatch.EntryFeeListZQP), QuickMatchRewardProblem(quickMatch.RewardListWQM),
          QuickMatchRewardProblem(quickMatch.RewardListZQP),
          ShareProblem(quickMatch.m_MatchLostMultiplier, "the share for a lost match"),
          ShareProblem(quickMatch.m_MatchTieMultiplier, "the share for a tie"),
          ChallengeCoinsProblem(modes.ChallengesData)}) {
        if (!problem.empty()) return problem;
    }
    return "";
}

}  // namespace

std::string ModesSaveData::Problem() const {
    // CoinsProblem runs even when an entry check has already failed, so none of these checks may
    // rely on another having passed.
    for (std::string problem :
         {EntryProblem(TournamentData.EntryFeeListTournament, "the tournament"),
          QuickMatchEntryProblem(QuickMatchData.EntryFeeListWQM, eTournament::WQM),
          QuickMatchEntryProblem(QuickMatchData.EntryFeeListZQP, eTournament::ZQP), CoinsProblem(*this)}) {
        if (!problem.empty()) return problem;
    }

    std::set<eTeam> groupA;
    std::set<eTeam> groupB;
    // Any group other than GROUP_B counts as group A. The reference lets the same helper fill a
    // set in the first loop and search it in the second.
    const auto groupOf = [&](const TournamentTeam& side) -> std::set<eTeam>& {
        return side.Group == eGroup::GROUP_B ? groupB : groupA;
    };

    const auto& sides = TournamentData.QualifiedTeams;
    for (const TournamentTeam& side : sides) {
        // Both sets are searched, so a team cannot stand in both groups either.
        if (groupA.contains(side.Team) || groupB.contains(side.Team))
            return fmt::format("{} is listed twice", side.Team);
        groupOf(side).insert(side.Team);
    }
    // Each group must have the exact size: six teams and four are refused although they add up to
    // ten.
    if (groupA.size() != kGroupSize || groupB.size() != kGroupSize) return "the tournament needs two groups of five";

    // A second loop is needed because a fixture may name a team that is listed later. The groups
    // have to be complete before any opponent is looked up.
    for (const TournamentTeam& side : sides) {
        // Tests every fixture in the list, including those past the group rounds. A team may not
        // meet itself, which needs its own test because it is in its own group.
        const bool insideGroup = std::ranges::all_of(side.KOMatches, [&](const MatchInfo& fixture) {
            return fixture.OpponentTeam != side.Team && groupOf(side).contains(fixture.OpponentTeam);
        });
        // all_of is true for an empty list, so the count is needed as well. Extra fixtures are
        // accepted if they stay inside the group.
        if (side.KOMatches.size() < kGroupRounds || !insideGroup)
            return fmt::format("{} needs four fixtures inside its group", side.Team);
    }
    return "";
}

}  // namespace wick::game
