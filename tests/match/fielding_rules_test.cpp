/*
 * Checks the fielding decisions with plain numbers and flags, without staging a match. Tables of
 * inputs and expected answers cover which catch and throw are chosen and how likely a drop is,
 * while single calls cover the meeting with the ball, the verdict on a catch and the keeper's
 * move. Several inputs sit right beside a change of answer, so shifting a threshold breaks a row.
 * The field settings are then held to placing limits, and the hat-trick rule is fed one boundary
 * at a time.
 */
#include "match/fielding/fielding_rules.h"

#include <gtest/gtest.h>

#include "engine/base/maths.h"
#include "match/control/match_rules.h"
#include "match/fielding/field_settings.h"
#include "match/fielding/keeper_rules.h"
#include "scenes/match_scene_tuning.h"

namespace wick::game {
namespace {

using enum FIELDER_STATES;

// The arguments are the coefficients of a quadratic in time, and 0 means no meeting. Here -300t^2
// + 1200t - 900 = 0 has the roots 1 and 3, and the earlier is wanted. A negative middle term moves
// both roots into the past, to -1 and -3, and a zero one leaves no real root.
TEST(FieldingRules, InterceptionIsTheEarlierMeetingWithABallFasterThanTheRunner) {
    // A ball 30 away comes straight at him at 20, and he runs at 10.
    EXPECT_FLOAT_EQ(compute(100 - 400, 2 * 30 * 20, -900), 1);
    EXPECT_EQ(compute(100 - 400, -2 * 30 * 20, -900), 0);  // going away
    EXPECT_EQ(compute(100 - 400, 0, -900), 0);             // crossing too fast
    // Equal speeds leave no square term, and the answer is 0 even though 5t = 900 has a solution.
    EXPECT_EQ(compute(0, 5, -900), 0);
}

TEST(FieldingRules, CatchSuitsTheBall) {
    const struct {
        CatchChance chance;
        FIELDER_STATES expected;
    } cases[] = {
        {{1, 3, 90, 20, false, true, true}, CATCH_DIVE_2},    {{1, 2, 90, 20, false, true, true}, CATCH_DIVE_3},
        {{1, 1.5f, 90, 20, false, true, true}, CATCH_DIVE_1}, {{1, 3, 90, 20, false, false, true}, CATCH_SIDE},
        {{2.2f, 3, 90, 20, false, true, true}, CATCH_JUMP},   {{1, 0, 0, 34, true, true, true}, PICK_AND_THROW_CATCH},
        {{1.5f, 0, 0, 34, false, true, true}, CATCH_CHEST},   {{1, 0, 0, 33, true, false, false}, CATCH_MID},
    };
    // Comparing names rather than enum values makes a failing row print the two states in words.
    for (const auto& [chance, expected] : cases) EXPECT_EQ(NameOf(ChooseCatch(chance)), NameOf(expected));
}

TEST(FieldingRules, ThrowSuitsTheDistance) {
    // With a leading 0 the throw shortens with the distance: 55 is long but 54 medium, 33 short,
    // 15 underarm. With a leading 1, the first flag alone turns the answer for 60 from the
    // catching pick-up to the long throw.
    const struct {
        ThrowChance chance;
        FIELDER_STATES expected;
    } cases[] = {
        {{0, 55, 55, false, false}, PICK_AND_THROW_LONG},
        {{0, 54, 54, false, false}, PICK_AND_THROW_MEDIUM},
        {{0, 33, 33, false, false}, PICK_AND_THROW_SHORT},
        {{0, 15, 15, false, false}, PICK_AND_THROW_UNDERARM},
        {{0, 8, 7, false, false}, PICK_AND_THROW_UNDERARM_INPLACE},
        {{1, 8, 7, true, false}, PICK_AND_THROW_SHORT},
        {{1, 60, 60, false, false}, PICK_AND_THROW_CATCH},
        {{1, 60, 60, true, false}, PICK_AND_THROW_LONG},
    };
    for (const auto& [chance, expected] : cases) EXPECT_EQ(NameOf(ChooseThrow(chance)), NameOf(expected));
}

TEST(FieldingRules, BoostersOverruleTheLawsOnACatchAndTheBatsmansComesFirst) {
    EXPECT_EQ(JudgeCatch({true, false, false, false, false}), CatchVerdict::Out);
    EXPECT_EQ(JudgeCatch({false, false, false, false, false}), CatchVerdict::NotOut);
    EXPECT_EQ(JudgeCatch({true, true, true, false, false}), CatchVerdict::NotOut);
    EXPECT_EQ(JudgeCatch({true, false, true, false, false}), CatchVerdict::NoBall);
    // The last flag gives Out even where the first is false and the two after it are set; in the
    // next row the fourth flag beats it.
    EXPECT_EQ(JudgeCatch({false, true, true, false, true}), CatchVerdict::Out);
    EXPECT_EQ(JudgeCatch({true, false, false, true, true}), CatchVerdict::NotOut);
}

TEST(FieldingRules, DropGrowsWithEveryChanceHeldAndJumpsOnceTheCatchesAreMany) {
    // The expected values follow 3 * 1.2^(chances - 10), so 9 chances give 3 / 1.2 = 2.5 and 11
    // give 3.6. From the fourth catch held m_Const3 is added once, not per catch: 4 and 5 held
    // both give 3.25.
    const CatchDropInfo tuning{.m_Const1 = 1, .m_Const2 = 10, .m_Const3 = 0.25f, .m_MaxCatches = 4};
    const struct {
        int chancesSinceLastDrop, catchesHeld;
        float expected;
    } cases[] = {
        {10, 0, 3}, {9, 0, 2.5f}, {11, 3, 3.6f}, {10, 4, 3.25f}, {10, 5, 3.25f}, {0, 0, 3 * std::pow(1.2f, -10.0f)},
    };
    for (const auto& [chances, held, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} chances, {} held", chances, held));
        EXPECT_NEAR(DropChance(tuning, chances, held), expected, 1e-5f);
    }
    // Without a scale every chance goes down.
    EXPECT_GE(DropChance({.m_MaxCatches = 100}, 1, 0), 1);
}

TEST(FieldingRules, KeeperCoversMoreGroundStandingBack) {
    EXPECT_EQ(ChooseKeeperMove(0.5f, false), KeeperMove::Stay);
    EXPECT_EQ(ChooseKeeperMove(-2, false), KeeperMove::Dive);
    // The sign only tells the side; the same 2 to the left is a dive standing up and a mere hop
    // standing back.
    EXPECT_EQ(ChooseKeeperMove(-2, true), KeeperMove::Hop);
    EXPECT_EQ(ChooseKeeperMove(3, false), KeeperMove::OutOfReach);
    EXPECT_EQ(ChooseKeeperMove(3, true), KeeperMove::Dive);
}

TEST(FieldingRules, EveryFieldIsLawfulAndSpreadOut) {
    for (const FieldSetting& field : FieldSettings()) {
        SCOPED_TRACE(field.name);
        const auto count = [&](auto holds) { return std::ranges::count_if(field.spots, holds); };
        EXPECT_LE(count([](FieldSpot spot) { return spot.x > 0; }), 5);
        EXPECT_LE(count([](FieldSpot spot) { return spot.x > 0 && spot.z > tuning::kStumpsZ; }), 2);
        EXPECT_LE(count([](FieldSpot spot) { return std::hypot(spot.x, spot.z) > 40; }), 5);
        for (const FieldSpot& spot : field.spots) {
            EXPECT_LT(std::hypot(spot.x, spot.z), tuning::kRopeRadius - 5);
            // A spot is at distance 0 from itself, so a count of exactly 1 means that no other
            // fielder stands within 5 of it.
            EXPECT_EQ(count([&](FieldSpot other) { return std::hypot(other.x - spot.x, other.z - spot.z) < 5; }), 1);
        }
    }
}

TEST(MatchRules, OnlyTheThirdAndSixthBoundaryInARowCompleteAHatTrick) {
    // The 0 breaks the row, so the two boundaries before it must not help the first new one to a
    // hat-trick.
    std::vector<int> over{1, 1, 0};
    std::vector<int> completedAt;
    for (int inARow = 1; inARow <= 6; ++inARow) {
        over.push_back(1);
        if (CompletesHatTrick(over)) completedAt.push_back(inARow);
    }
    EXPECT_EQ(completedAt, (std::vector{3, 6}));
}

}  // namespace
}  // namespace wick::game
