/*
 * Checks the rules of a delivery as plain functions, with no match running: which shot a swipe or
 * the computer picks, how hard it is hit, whether a fielder gets there and what spin an arrow
 * means. Most tests walk a table of cases that sit on a bound or just beside it, so a shifted
 * bound or a swapped comparison shows up as one failed row.
 */
#include <gtest/gtest.h>

#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/computer_shot_table.h"
#include "match/delivery/fielder_reach.h"
#include "match/delivery/shot_power.h"
#include "match/delivery/shots.h"
#include "match/delivery/swipe_sectors.h"

namespace wick::game {
namespace {

using enum BATSMAN_STATES;
using enum BALL_LENGTH_TYPES;

// For a right-hander 0 gives HOOK and 360 gives BIG_SHOT, so a full turn must not be folded back
// to 0.
TEST(Swipe, DirectionNamesTheShotForEitherHand) {
    const struct {
        float angle;
        bool leftHanded;
        BATSMAN_STATES expected;
    } cases[] = {
        {0, false, HOOK},       {90, false, SCOOP},    {269, false, FRONTFOOT_OFF_DRIVE},
        {360, false, BIG_SHOT}, {0, true, SQUARE_CUT}, {195, true, STRAIGHT_DRIVE},
        {135, true, HOOK},      {180, true, HOOK},  // exactly level, where the formula runs off the end of the sectors
    };
    for (const auto& [angle, leftHanded, expected] : cases) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(ShotOfSector(angle, leftHanded), expected);
    }
}

// At SHORT_PITCHED a PULL already becomes PULL_BOUNCE while a HOOK stays as it is until BOUNCER.
// RUN has no raised form and comes back unchanged.
TEST(Shots, CutsAndPullsRiseOneLengthBeforeHooksAndGlances) {
    EXPECT_EQ(ShotAgainstLength(PULL, GOOD_LENGTH), PULL);
    EXPECT_EQ(ShotAgainstLength(PULL, SHORT_PITCHED), PULL_BOUNCE);
    EXPECT_EQ(ShotAgainstLength(LATE_CUT, BOUNCER), UPPER_CUT);
    EXPECT_EQ(ShotAgainstLength(HOOK, SHORT_PITCHED), HOOK);
    EXPECT_EQ(ShotAgainstLength(HOOK, BOUNCER), HOOK_BOUNCE);
    EXPECT_EQ(ShotAgainstLength(RUN, BOUNCER), RUN);
}

// An x of 3 still glances and 3.01 pulls; -0.6 still drives straight and -0.61 drives to the off.
// In both pairs the bound stays with the strip nearer the middle.
TEST(ComputerShot, BoundsBelongToTheRightStrip) {
    const struct {
        BALL_LENGTH_TYPES length;
        int spin;
        float x;
        BATSMAN_STATES shot;
        bool placesBall;
    } cases[] = {
        {SHORT_PITCHED, 0, 3, LEG_GLANCE, true},  {SHORT_PITCHED, 0, 3.01f, PULL, true},
        {SHORT_PITCHED, 2, -3, OFF_DRIVE, false}, {YORKER, 0, -0.6f, STRAIGHT_DRIVE, true},
        {YORKER, 0, -0.61f, OFF_DRIVE, false},    {GOOD_LENGTH, -2, -1, LATE_CUT, false},
        {BOUNCER, 1, -4.1f, SKIP_SHOT, true},
    };
    for (const auto& [length, spin, x, shot, placesBall] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", length, spin, x));
        const ShotChoice choice = ComputerShotFor(length, spin, x).value();
        EXPECT_EQ(choice.shot, shot);
        EXPECT_EQ(choice.placesBall, placesBall);
    }
    // A spin or a length outside the table gives no choice, not a default shot.
    EXPECT_FALSE(ComputerShotFor(YORKER, 3, 0));
    EXPECT_FALSE(ComputerShotFor(static_cast<BALL_LENGTH_TYPES>(-1), 0, 0));
}

TEST(ShotPower, ScoopOverridesEvenTheBoosters) {
    Stroke stroke{.difficulty = eDifficulty::HARD, .byPlayer = true, .vampire = true, .springBat = true};
    EXPECT_EQ(PowerBandOf(stroke)->least, 500);
    stroke.scooped = true;
    // Both boosters are still set here, so scooped alone brings the band down from at least 500 to
    // at most 35.
    EXPECT_EQ(PowerBandOf(stroke)->most, 35);
    EXPECT_FALSE(PowerBandOf({.difficulty = static_cast<eDifficulty>(3)}));
}

// The cases fit thirty steps at 5 and the rest at 10: 30 x 0.02 x 5 is 3, and 70 more steps add
// 14, so 100 steps cover about 17 with a small turn. A turn of 180 brings the limit below 11.
TEST(FielderReach, SprintComesAfterThirtyStepsAndTurningCostsGround) {
    const struct {
        float distance, turn;
        int steps;
        bool expected;
    } cases[] = {
        {2.8f, 0, 30, true},     {3.0f, 0, 30, false},    {16.7f, 22, 100, true},
        {16.9f, 22, 100, false}, {10.6f, 180, 100, true}, {11.0f, 180, 100, false},
    };
    for (const auto& [distance, turn, steps, expected] : cases) {
        SCOPED_TRACE(distance);
        EXPECT_EQ(CanReach({distance, turn, 5, 10}, steps, 0.02f), expected);
    }
}

// 25 gives 2 and 10 gives 1, but 20 and 5 give the same -2 as -25.
TEST(SpinArrow, BandsGiveTheDirectionAndTheirEdgesTurnSharplyLeft) {
    const std::pair<float, int> cases[] = {{25, 2}, {10, 1}, {0, 0}, {-10, -1}, {-25, -2}, {20, -2}, {5, -2}};
    for (const auto& [degrees, expected] : cases) EXPECT_EQ(SpinOfArrow(degrees), expected) << degrees;
}

}  // namespace
}  // namespace wick::game
