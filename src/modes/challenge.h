/*
 * Plain records for the challenge mode: categories hold challenges, and a challenge holds one
 * primary objective and two sub-objectives, with rewards and a way to unlock it. ChallengeInfo
 * builds its cards from them and ChallengeResult shows their texts. The structs list all their
 * fields in RECORD_FIELDS, so a new field belongs there as well.
 */
#pragma once

#include <string>
#include <vector>

#include "core/game_enums.h"
#include "engine/base/record.h"

namespace wick::game {

NAMED_ENUM(eUnlockType, FREE, AD, COINS);
NAMED_ENUM(eChallengeObjective, NO_OF_FOURS, NO_OF_SIXES, HATTRICK_OF_FOURS, HATTRICK_OF_SIXES, NO_OF_FOURS_IN_AN_OVER,
           NO_OF_SIXES_IN_AN_OVER, PARTERNERSHIP_RUNS, PER_BATSMAN_SCORE, ONE_BATSMAN_SCORE);

struct ChallengePrimaryObjective {
    std::string ObjectiveKey;  // a localisation key
    int RunsRequired = 0;
    int InBalls = 0;
    int Reward = 0;
    RECORD_FIELDS(ObjectiveKey, RunsRequired, InBalls, Reward)
};

struct ChallengeObjective {
    std::string ObjectiveKey;
    eChallengeObjective Objective = eChallengeObjective::NO_OF_FOURS;
    int ObjectiveValue = 0;
    int Reward = 0;
    RECORD_FIELDS(ObjectiveKey, Objective, ObjectiveValue, Reward)
};

// A short batting task. The match controller tests the two sub-objectives with its own counters.
struct Challenge {
    ChallengePrimaryObjective PrimaryObjective;
    ChallengeObjective SubObjective1;
    ChallengeObjective SubObjective2;
    // Decides which of the three entry buttons a card shows; unlockValue is a price only for
    // COINS.
    eUnlockType unlockType = eUnlockType::FREE;
    int unlockValue = 0;  // coins, charged at every entry
    RECORD_FIELDS(PrimaryObjective, SubObjective1, SubObjective2, unlockType, unlockValue)

    bool IsPrimaryObjectiveAchieved(int balls, int runs) const {
        // Both limits are inclusive: with 30 runs required in 24 balls, 30 runs off 24 balls
        // succeed, while 30 off 25 or 29 off 24 do not.
        return balls <= PrimaryObjective.InBalls && runs >= PrimaryObjective.RunsRequired;
    }
    // The most a player can win, with all three objectives met.
    int TotalReward() const { return PrimaryObjective.Reward + SubObjective1.Reward + SubObjective2.Reward; }
};

struct ChallengeCategory {
    eChallengeMode ChallengeMode = eChallengeMode::BEGINNER;
    // A challenge is known by its position here, which also goes into preference keys, so
    // reordering the list changes what stored keys refer to.
    std::vector<Challenge> Challenges;
    RECORD_FIELDS(ChallengeMode, Challenges)
};

struct ChallengesData {
    std::vector<ChallengeCategory> ChallengeCategories;
    RECORD_FIELDS(ChallengeCategories)
};

}  // namespace wick::game
