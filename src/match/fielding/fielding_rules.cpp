/*
 * Turns measurements of the ball and the field into a fielder's catch or throw, a figure for the
 * chance of a drop and the verdict on a catch. Nothing is stored or drawn at random, so the same
 * input gives the same answer whatever was called before. In the choosers the first test that
 * holds wins, which makes the order of the tests part of the rule.
 */
#include "match/fielding/fielding_rules.h"

#include <algorithm>
#include <cmath>

namespace wick::game {
namespace {

using enum FIELDER_STATES;

// Distances to the keeper at which one kind of throw gives way to the next.
constexpr float kLongThrow = 55;
constexpr float kMediumThrow = 33;
constexpr float kShortThrow = 15;

FIELDER_STATES ChooseDive(float reach) {
    if (reach > 2.5f) return CATCH_DIVE_2;
    return reach > 1.8f ? CATCH_DIVE_3 : CATCH_DIVE_1;
}

}  // namespace

float compute(float a, float b, float c) {
    const float discriminant = b * b - 4 * a * c;
    // A zero a would divide by zero below and a negative discriminant has no real root, so both
    // answer 0.
    if (a == 0 || discriminant < 0) return 0;

    const float first = (-b + std::sqrt(discriminant)) / (2 * a);
    const float second = (-b - std::sqrt(discriminant)) / (2 * a);
    return std::max(first > 0 ? std::min(first, second) : second, 0.0f);
}

FIELDER_STATES ChooseCatch(const CatchChance& chance) {
    const bool isCrossing = chance.approachAngle > 65 && chance.approachAngle < 115;
    if (chance.isPredicted && isCrossing && chance.height < 1.75f && chance.reach > 1) return ChooseDive(chance.reach);
    if (chance.height > 2) return CATCH_JUMP;
    // The jump is tested first, so a bounced ball 2.5 metres up is jumped for even with the keeper
    // 40 metres away.
    if (chance.hasBounced && chance.distanceToKeeper > kMediumThrow) return PICK_AND_THROW_CATCH;

    const bool isSet = chance.reach < 0.4f && (chance.isPredicted || !chance.isRunning);
    if (!isSet) return CATCH_SIDE;
    return chance.height > 1.25f ? CATCH_CHEST : CATCH_MID;
}

FIELDER_STATES ChooseThrow(const ThrowChance& chance) {
    const float distance = chance.distanceToKeeper;
    // At 40 metres a loose ball 1 metre high gives PICK_AND_THROW_CATCH, while the same ball in
    // hand falls through to PICK_AND_THROW_MEDIUM.
    if (!chance.isInHand && chance.ballHeight > 0.7f && distance > kMediumThrow) return PICK_AND_THROW_CATCH;
    if (distance >= kLongThrow) return PICK_AND_THROW_LONG;
    if (distance > kMediumThrow) return PICK_AND_THROW_MEDIUM;
    if (distance > kShortThrow || chance.isInHand || chance.isAfterLowDive) return PICK_AND_THROW_SHORT;
    return chance.distanceToStumps > 7 ? PICK_AND_THROW_UNDERARM : PICK_AND_THROW_UNDERARM_INPLACE;
}

float DropChance(const CatchDropInfo& tuning, int chancesSinceLastDrop, int catchesHeld) {
    // When chancesSinceLastDrop equals m_Const2 the power is 1 and the base is 3; with m_Const1 at
    // 1, two chances more give 3 * 1.44 = 4.32.
    const float exponent = tuning.m_Const1 * (static_cast<float>(chancesSinceLastDrop) - tuning.m_Const2);
    const float fatigue = catchesHeld >= tuning.m_MaxCatches ? tuning.m_Const3 : 0;
    return 3 * std::pow(1.2f, exponent) + fatigue;
}

CatchVerdict JudgeCatch(const CatchCircumstances& circumstances) {
    // The batsman's favour is tested first, so it wins if both are set, and either one overrides
    // free hits and no-balls.
    if (circumstances.umpireFavoursBatsman) return CatchVerdict::NotOut;
    if (circumstances.umpireFavoursBowler) return CatchVerdict::Out;
    if (!circumstances.offTheBat || circumstances.isFreeHit) return CatchVerdict::NotOut;
    return circumstances.isNoBall ? CatchVerdict::NoBall : CatchVerdict::Out;
}

bool IsDiveCatch(FIELDER_STATES state) {
    return state == CATCH_DIVE_1 || state == CATCH_DIVE_2 || state == CATCH_DIVE_3;
}

bool IsCatchState(FIELDER_STATES state) {
    return state == CATCH_MID || state == CATCH_JUMP || state == CATCH_SIDE || state == CATCH_CHEST ||
           IsDiveCatch(state);
}

bool IsCatchDropState(FIELDER_STATES state) {
    return state == CATCH_DROP_1 || state == CATCH_DROP_2;
}

}  // namespace wick::game
