#pragma once

#include "core/fielder_ai_data.h"
#include "match/fielding/fielder_states.h"

// A fielder's choices, over plain values. Lengths are in metres and angles in degrees.
namespace wick::game {

// The time t at which a runner meets a ball, from a t^2 + b t + c = 0; 0 when there is no answer.
float compute(float a, float b, float c);

struct CatchChance {
    float height;         // of the ball at the take
    float reach;          // from the fielder to below the ball
    float approachAngle;  // 0 for a ball coming straight at him, 90 for one crossing him
    float distanceToKeeper;
    bool hasBounced;
    bool isPredicted;  // foreseen by the look-ahead, so that there is time to prepare
    bool isRunning;
};

FIELDER_STATES ChooseCatch(const CatchChance& chance);

struct ThrowChance {
    float ballHeight;
    float distanceToKeeper;
    float distanceToStumps;
    bool isInHand;  // after a take
    bool isAfterLowDive;
};

FIELDER_STATES ChooseThrow(const ThrowChance& chance);

// Grows with every chance held since the last drop. May exceed 1.
float DropChance(const CatchDropInfo& tuning, int chancesSinceLastDrop, int catchesHeld);

struct CatchCircumstances {
    bool offTheBat;
    bool isFreeHit;
    bool isNoBall;
    bool umpireFavoursBatsman;
    bool umpireFavoursBowler;
};

enum class CatchVerdict { NotOut, NoBall, Out };

CatchVerdict JudgeCatch(const CatchCircumstances& circumstances);

bool IsDiveCatch(FIELDER_STATES state);
bool IsCatchState(FIELDER_STATES state);
bool IsCatchDropState(FIELDER_STATES state);

}  // namespace wick::game
