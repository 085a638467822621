// The achievements that are earned in a match.

#include <algorithm>

#include "core/game_manager.h"
#include "core/stored_numbers.h"
#include "match/control/in_game_controller.h"
#include "match/control/match_rules.h"
#include "match/roles.h"
#include "modes/achievement.h"

namespace wick::game {
namespace {

using enum ACHIEVEMENTS;

// Earned by `needed` of something in one over.
struct OverFeat {
    ACHIEVEMENTS achievement;
    // The match's counter for this feat, which CheckOverFeats both reads and sets back to zero.
    int InGamecontroller::*count;
    int needed;
};

// Each feat has its own counter because earning one clears it: with a shared count, the reset at 3
// would keep it from ever reaching 6.
constexpr OverFeat kBoundaryFeats[] = {
    {BOUNDARY_BLASTER, &InGamecontroller::fourHitCount_serialHitter, 3},
    {SERIAL_HITTER, &InGamecontroller::fourHitCount_BoundaryBlaster, 6},
    {POWER_HITTER, &InGamecontroller::sixHitCount_POWER_HITTER, 3},
    {THUNDER_BLADE, &InGamecontroller::sixHitCount_ThunderBlade, 6},
};

constexpr OverFeat kWicketFeats[] = {
    {THE_DESOLATOR, &InGamecontroller::THE_DESOLATOR_overWicketCount, 3},
    {THE_WRECKING_BALL, &InGamecontroller::THE_WRECKING_BALL_overWicketCount, 4},
};

// Earned by reaching `runs` within `balls` of the innings.
struct FastStart {
    ACHIEVEMENTS achievement;
    // The flag that is up while the feat can still be earned; UnlockOnce lowers it.
    bool InGamecontroller::*isToBeHad;
    int runs;
    // Inclusive: 50 runs reached on the tenth legal ball still count.
    int balls;
};

constexpr FastStart kFastStarts[] = {
    {RAISE_TO_BAT, &InGamecontroller::Check_RAISE_TO_BAT, 50, 10},
    {QUICK_HITTER, &InGamecontroller::Check_QUICK_HITTER, 50, 20},
    {RUN_MACHINE, &InGamecontroller::Check_RUN_MACHINE, 100, 40},
    {THUNDERWICK, &InGamecontroller::Check_THUNDERWICK, 100, 25},
};

constexpr ACHIEVEMENTS kGrandSlam[] = {THUNDER_BLADE, RAISE_TO_BAT, THUNDERWICK, BLADE_MASTER};

void Unlock(ACHIEVEMENTS achievement) {
    if (const Ref<Achievement> achievements = Achievement::SharedInstance()) achievements->UnLock(achievement);
}

// Without an Achievement instance nothing counts as unlocked, and Unlock does nothing.
bool IsUnlocked(ACHIEVEMENTS achievement) {
    const Ref<Achievement> achievements = Achievement::SharedInstance();
    return achievements && achievements->isUnLock(achievement);
}

void UnlockOnce(ACHIEVEMENTS achievement, bool isEarned, bool& isToBeHad) {
    // The order matters: an unearned feat must leave the flag up for a later check, and only an
    // earned one spends it.
    if (isEarned && std::exchange(isToBeHad, false)) Unlock(achievement);
}

void CheckOverFeats(InGamecontroller& match, std::span<const OverFeat> feats) {
    for (const auto& [achievement, count, needed] : feats) {
        if (match.*count < needed) continue;
        Unlock(achievement);
        match.*count = 0;
    }
}

int CountStoredWicket(const char* key) {
    // The sum stops at the limit of an int instead of overflowing.
    const int count = SaturatingSum(StoredTotal(key), 1);
    Prefs::SetInt(key, count);
    return count;
}

}  // namespace

void InGamecontroller::checkForAchievement() {
    if (isPlayerBatting)
        CheckBattingFeats();
    else
        CheckBowlingFeats();
}

void InGamecontroller::CheckBattingFeats() {
    CheckOverFeats(*this, kBoundaryFeats);
    // Only the over's own runs count: from 34 at its start, 54 is enough.
    UnlockOnce(BALL_BLASTER, CurrentMatchRuns - Achievement_RunsAtStartOfOver_20 >= 20, Check_BALL_BLASTER);
    UnlockOnce(GOLDEN_OVER_BAT, CurrentMatchRuns - Achievement_RunsAtStartOfOver_30 >= 30, Check_GOLDEN_OVER_BAT);
    for (const auto& [achievement, isToBeHad, runs, balls] : kFastStarts) {
        // 50 runs off 11 balls miss RAISE_TO_BAT but still earn QUICK_HITTER.
        UnlockOnce(achievement, CurrentMatchRuns >= runs && LegalBallsOfInnings() <= balls, this->*isToBeHad);
    }
    // The totals have no flag to lower, so UnLock is called again at every check for as long as
    // they stand.
    if (CurrentMatchRuns >= 500) Unlock(TIMBERLOCK);
    if (CurrentMatchRuns >= 2000) Unlock(BLADE_MASTER);
    // Comes last so that a feat unlocked just above is counted. It asks Achievement and not the
    // match's counters, so the four need not fall in the same check.
    if (std::ranges::all_of(kGrandSlam, IsUnlocked)) Unlock(GRANDOVAR);
}

void InGamecontroller::CheckBowlingFeats() {
    CheckOverFeats(*this, kWicketFeats);
    // Must come before the two tests below, which read the `HatrickCount` it works out.
    checkForHatrick();
    UnlockOnce(BATSMEN_DILEMMA, HatrickCount == 1, Check_BATSMEN_DILEMMA);
    UnlockOnce(BATSMEN_NIGHTMARE, HatrickCount == 2, Check_BATSMEN_NIGHTMARE);
    if (TournamentWicketCount >= 70) Unlock(MASTER_OF_THE_BALL);
    if (TotalWicketCount >= 100) Unlock(WICKET_SLAYER);
    if (TotalWicketCount >= 200) Unlock(WICKET_MASTER);
    if (TotalWicketCount >= 500) Unlock(THE_GOLDEN_HAND);
}

// Expects one call for each maiden over. The count is not cleared here, so as it climbs each
// number is met once.
void InGamecontroller::CheckMaidenFeats() {
    ++HatrickMaidenOvers;
    if (HatrickMaidenOvers == 1) Unlock(RAISE_TO_BALL);
    // Tied to the first maiden: a hat-trick that comes only by the second does not earn it.
    // `HatrickCount` is as checkForHatrick last left it.
    if (HatrickMaidenOvers == 1 && HatrickCount > 0) Unlock(GOLDEN_OVER_BALL);
    if (HatrickMaidenOvers == 2) Unlock(THE_BOWL_NATOR);
    if (HatrickMaidenOvers == 3) Unlock(DOT_KING);
}

void InGamecontroller::checkForHatrick() {
    // Whole threes in the streak: 2 gives 0, 5 gives 1 and 6 gives 2. It is worked out afresh each
    // time, so it drops back when the streak ends, unlike the counts of fours and sixes.
    HatrickCount = FinalStreak(WicketSequenceList) / 3;
}

void InGamecontroller::checkForFoursHatrick() {
    // Adds to a running count, so a second call on the same sequence would count the hat-trick
    // twice.
    if (CompletesHatTrick(FourSequenceList)) ++FourHatrickCount;
}

void InGamecontroller::checkForSixHatrick() {
    if (CompletesHatTrick(SixSequenceList)) ++SixHatrickCount;
}

void InGamecontroller::updateTotalWicketCount() {
    // Wickets that fall while the player bats belong to the other side and are not counted.
    if (!isPlayerBatting) TotalWicketCount = CountStoredWicket("TotalWicketCount");
}

void InGamecontroller::updateTournamentWicketCount() {
    if (isPlayerBatting || !TheGame().isPlayingTournament()) return;
    TournamentWicketCount = CountStoredWicket("TournamentWicketCount");
}

}  // namespace wick::game
