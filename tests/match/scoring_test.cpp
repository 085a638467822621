/*
 * Stages deliveries one at a time and checks how each is signalled, scored and charged to batsman
 * and bowler, then how balls add up to overs and overs to a result. A StagedMatch bowls the ball,
 * scripts the stroke and the running, and Finish plays it out and returns its record. The totals
 * are then read from the global match, ball, bowler and game objects, so those checks have to come
 * after Finish. Later tests write a score or an over count straight into the match to start close
 * to the ball that matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/game_manager.h"
#include "match/control/umpire.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/fielding/fielder.h"
#include "modes/achievement.h"
#include "modes/challenge.h"
#include "support/staged_match.h"

namespace wick::test {
namespace {

using namespace game;
using enum UMPIRE_DECISION;
using Signals = std::vector<UMPIRE_DECISION>;

constexpr Delivery kStraight{.line = Line::AtTheStumps};
// Only the overstep is set, so the line stays at the default of Delivery and the stumps are not
// aimed at on purpose.
constexpr Delivery kNoBall{.oversteps = true};

// The position is a place in the batting order and not an end of the pitch, so Batsman(0) remains
// the same man after the strike has changed. A position outside the side throws, because of at().
const Player_Details& Batsman(int position) {
    return *TheMatch().BattingSide().at(position);
}

// The one furthest from the bat, so that a catch to him leaves time for a run.
Vec3 DeepFielder() {
    // Depth is measured from the idle position, so the answer does not shift while the fielders
    // run after a ball.
    const auto depth = [](const Ref<Fielder>& fielder) {
        return Distance(fielder->IdlePosition, TheMatch().stumps->Position());
    };
    return std::ranges::max(TheMatch().Fielders, {}, depth)->IdlePosition;
}

// Every row gets a match of its own, so the expected figures are those of one ball counted from
// nothing.
TEST(Scoring, EachKindOfBallIsSignalledAndBooked) {
    const struct {
        const char* name;
        void (*play)(StagedMatch&);
        Signals signals;
        // In each row total is offTheBat plus extras. The bowler concedes all of it except for the
        // bye and the leg-bye: a six off a no-ball is 6 + 1 = 7, all conceded, while a bye adds 1
        // to the total and 0 to his figures.
        int total, offTheBat, extras, conceded, faced, legal;
        // True after an odd number of runs between the wickets. The run for a wide or a no-ball is
        // not run, and a boundary replaces the single run before it, so none of those changes the
        // strike.
        bool changesEnds;
    } cases[] = {
        {"dot", [](StagedMatch& m) { m.Bowl(); }, {}, 0, 0, 0, 0, 1, 1, false},
        {"single", [](StagedMatch& m) { m.Bowl().Strand(true).Run(1); }, {}, 1, 1, 0, 1, 1, 1, true},
        {"two", [](StagedMatch& m) { m.Bowl().Strand(true).Run(2); }, {}, 2, 2, 0, 2, 1, 1, false},
        {"four", [](StagedMatch& m) { m.Bowl().HitFour(); }, {FOUR}, 4, 4, 0, 4, 1, 1, false},
        {"four after a run",
         [](StagedMatch& m) { m.Bowl().Strand(true).Run(1).RollOverRope(); },
         {FOUR},
         4,
         4,
         0,
         4,
         1,
         1,
         false},
        {"six", [](StagedMatch& m) { m.Bowl().HitSix(); }, {SIX}, 6, 6, 0, 6, 1, 1, false},
        {"wide", [](StagedMatch& m) { m.Bowl({.line = Line::Wide}); }, {WIDE}, 1, 0, 1, 1, 0, 0, false},
        {"no-ball", [](StagedMatch& m) { m.Bowl(kNoBall); }, {NO_BALL, FREE_HIT}, 1, 0, 1, 1, 0, 0, false},
        {"six off a no-ball",
         [](StagedMatch& m) { m.Bowl(kNoBall).HitSix(); },
         {NO_BALL, SIX, FREE_HIT},
         7,
         6,
         1,
         7,
         0,
         0,
         false},
        {"bowled by a no-ball",
         [](StagedMatch& m) {
             // The ball is on the stumps and a no-ball at once. The shared check that WicketCount
             // is 0 is what shows that the batsman survives it.
             m.Bowl({Line::AtTheStumps, true});
         },
         {NO_BALL, FREE_HIT},
         1,
         0,
         1,
         1,
         0,
         0,
         false},
        {"bye", [](StagedMatch& m) { m.Bowl().Strand(false).Run(1); }, {BYE}, 1, 0, 1, 0, 1, 1, true},
        {"leg-bye",
         [](StagedMatch& m) { m.Bowl(), TheBall().isHitToBody = true, m.Strand(false).Run(1); },
         {LEG_BYE},
         1,
         0,
         1,
         0,
         1,
         1,
         true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        StagedMatch match;
        expected.play(match);
        // Finish comes first because it plays the ball to its end; the figures below are not
        // settled before that.
        EXPECT_EQ(match.Finish().decisions, expected.signals);
        EXPECT_EQ(TheMatch().CurrentMatchRuns, expected.total);
        EXPECT_EQ(TheMatch().TotalGameExtras, expected.extras);
        EXPECT_EQ(TheMatch().goodBallCnt, expected.legal);
        EXPECT_EQ(TheMatch().WicketCount, 0);
        EXPECT_EQ(Batsman(0).BatsmanRuns, expected.offTheBat);
        EXPECT_EQ(Batsman(0).BallsPlayed, expected.faced);
        EXPECT_EQ(TheBowler().BowlerObject->BowlerRuns, expected.conceded);
        EXPECT_EQ(TheGame().BatsManIndex, expected.changesEnds ? 1 : 0);
    }
}

// The three balls share one match because each depends on the one before: the no-ball grants the
// free hit, the first straight ball uses it up, and the same ball bowled again takes the wicket.
TEST(Scoring, FreeHitProtectsTheBatsmanForOneBall) {
    StagedMatch match;
    match.Bowl(kNoBall).Finish();
    EXPECT_EQ(match.Bowl(kStraight).Finish().decisions, Signals{NODDING});
    EXPECT_EQ(TheMatch().WicketCount, 0);

    EXPECT_EQ(match.Bowl(kStraight).Finish().dismissal, "Bowled out");
    EXPECT_EQ(TheMatch().WicketCount, 1);
    EXPECT_EQ(TheBowler().BowlerObject->Wickets, 1);
    // The next man in, 2, takes the place of the bowled opener and faces.
    EXPECT_EQ(TheGame().BatsManIndex, 2);
}

// The boundary first gives the partnership 4 runs, so that its fall to 0 can be told from a
// partnership that never scored.
TEST(Scoring, CatchCancelsTheRunTakenUnderItAndEndsThePartnership) {
    StagedMatch match;
    match.Bowl().HitFour().Finish();
    EXPECT_EQ(TheMatch().MatchPartnerShip, 4);

    // The flight of 4.5 leaves time for the run to be completed before the catch. That run is
    // struck off again, so the total stays at 4 and does not become 5.
    EXPECT_EQ(match.Bowl().Loft(DeepFielder(), 4.5f).Run(1).Finish().dismissal, "Caught Out");
    EXPECT_EQ(TheMatch().CurrentMatchRuns, 4);
    EXPECT_EQ(Batsman(0).BatsmanRuns, 4);
    EXPECT_EQ(TheMatch().MatchPartnerShip, 0);
    EXPECT_EQ(TheBowler().BowlerObject->Wickets, 1);
}

TEST(Scoring, CatchThatMissedTheBatTakesBackByesAndNotTheBatsmansRuns) {
    StagedMatch match;
    match.Bowl().Loft(DeepFielder(), 4.5f);
    // Both flags are set while the ball is in the air and before the run, so that the run is
    // booked as a bye. When the catch is given all the same, the run has to come off the byes and
    // the extras, leaving the batsman at 0 and not at -1.
    TheBall().isHitToBat = false;
    TheMatch().use_Power_BallMadUmpire = true;

    EXPECT_EQ(match.Run(1).Finish().dismissal, "Caught Out");
    EXPECT_EQ(Batsman(0).BatsmanRuns, 0);
    EXPECT_EQ(TheMatch().TotalGameExtras, 0);
    EXPECT_EQ(TheMatch().ByesExtras, 0);
}

TEST(Scoring, CatchTakenBeyondTheRopeIsASixAndNoWicket) {
    StagedMatch match;
    match.Bowl().Loft(DeepFielder(), 4);
    // The ball is moved only after the fielder has it, so that this is a completed catch and not a
    // hit that carries over the rope.
    match.Wait([] { return TheBall().isBallPickupByFielder; });
    TheBall().node().SetPosition(DeepFielder().Normalized() * 81 + kUp * 2.5f);

    EXPECT_EQ(match.Finish().decisions, Signals{SIX});
    EXPECT_EQ(TheMatch().WicketCount, 0);
}

TEST(Scoring, DroppedCatchIsFieldedAndPlayGoesOn) {
    StagedMatch match;
    match.Bowl().Loft(DeepFielder(), 4);
    TheMatch().m_FielderAIInfo.m_CatchDropInfo = {};  // a chance of 3

    const playtest::BallRecord ball = match.Finish();
    EXPECT_TRUE(ball.dropped);
    EXPECT_FALSE(ball.dismissal);
    EXPECT_EQ(TheMatch().iCatchesInInning_Drop, 1);
}

// Whoever is making for the keeper's end is out. With no run completed that is the non-striker,
// Batsman(1); after one run the openers have changed ends, so it is Batsman(0) on his way back.
// The completed run still counts.
TEST(Scoring, RunOutTakesTheBatsmanMakingForTheKeepersEndAndIsNotTheBowlersWicket) {
    for (const int completed : {0, 1}) {
        SCOPED_TRACE(completed);
        StagedMatch match;
        match.Bowl().Strand(true).Run(completed);
        // The run is set off when the throw is less than 15 from the stumps, too late for it to be
        // made.
        match.Wait([] {
            return TheBall().isBallThrownAtWeeketKeeper &&
                   Distance(TheBall().Position(), TheMatch().stumps->Position()) < 15;
        });

        EXPECT_EQ(match.SetOff().Finish().dismissal, "Run Out");
        EXPECT_EQ(Batsman(0).isOut, completed == 1);
        EXPECT_EQ(Batsman(1).isOut, completed == 0);
        EXPECT_EQ(TheMatch().CurrentMatchRuns, completed);
        EXPECT_EQ(TheBowler().BowlerObject->Wickets, 0);
    }
}

// Five dots leave the over one legal ball short. Had the wide counted, goodBallCnt and BallsPlayed
// would not stay at 5 and the over would be done.
TEST(Scoring, WideOnWhichTheNonStrikerIsRunOutNeitherEndsTheOverNorCountsAsFaced) {
    StagedMatch match;
    match.BowlDots(5);
    match.Bowl().SetOff();
    TheBall().isWideBall = true;

    EXPECT_EQ(match.Finish().decisions, (Signals{OUT, WIDE}));
    EXPECT_EQ(TheMatch().NoOfOversDone, 0);
    EXPECT_EQ(TheMatch().goodBallCnt, 5);
    EXPECT_EQ(Batsman(0).BallsPlayed, 5);
    EXPECT_TRUE(Batsman(1).isOut);
}

TEST(Scoring, KeepersThrowThatMissesTheStumpsStillEndsTheDelivery) {
    StagedMatch match;
    match.Bowl().SetOff();
    // The ball is put well to the side once the keeper has thrown it, so it cannot reach the
    // stumps and the delivery has to end without a wicket.
    match.Wait([] { return TheBall().throwBallOnStump; });
    TheBall().node().SetPosition({5, 1, 12});

    EXPECT_FALSE(match.Finish().dismissal);
    EXPECT_EQ(TheMatch().goodBallCnt, 1);
}

TEST(Overs, SixthLegalBallEndsTheOverAndChangesEndsAndBowler) {
    StagedMatch match;
    // The record is kept before the over ends, because TheBowler() then refers to the next bowler.
    const PlayerRecord opener = TheBowler().BowlerObject;
    match.BowlDots(6);
    EXPECT_EQ(opener->Maidens, 1);
    EXPECT_EQ(opener->OverCount, 1);
    EXPECT_EQ(TheGame().BatsManIndex, 1);
    const PlayerRecord second = TheBowler().BowlerObject;
    EXPECT_NE(second, opener);

    // The wide and five dots make six deliveries but five legal balls, so the over is still open
    // until one more dot. The wide's run also costs the second bowler his maiden.
    match.Bowl({.line = Line::Wide}).Finish();
    match.BowlDots(5);
    EXPECT_EQ(TheMatch().NoOfOversDone, 1);
    match.BowlDots(1);
    EXPECT_EQ(TheMatch().NoOfOversDone, 2);
    EXPECT_EQ(second->Maidens, 0);
    EXPECT_EQ(second->BowlerRuns, 1);
}

// One over done, four dots and the last stroke make 6 + 4 + 1 = 11 balls, and 46 + 4 brings up the
// fifty. At that count one achievement unlocks and the other does not.
TEST(Overs, FastFiftyCountsTheBallsOfTheOverInProgress) {
    StagedMatch match;
    TheMatch().NoOfOversDone = 1;
    match.BowlDots(4);
    TheMatch().CurrentMatchRuns = 46;
    match.Bowl().HitFour().Finish();

    EXPECT_TRUE(Achievement::SharedInstance()->isUnLock(ACHIEVEMENTS::QUICK_HITTER));
    EXPECT_FALSE(Achievement::SharedInstance()->isUnLock(ACHIEVEMENTS::RAISE_TO_BAT));
}

TEST(Overs, FoursInAnOverDoNotCarryIntoTheNext) {
    StagedMatch match;
    // With five balls already listed, the first four ends its over and the second opens the next.
    // Each over then holds one four, so an objective of two is not met.
    TheMatch().BallsTypeList.assign(kBallsPerOver - 1, BALL_TYPE::GOOD_BALL);
    match.Bowl().HitFour().Finish();
    match.Bowl().HitFour().Finish();

    EXPECT_TRUE(TheMatch().IsSubObjectiveAchieved(eChallengeObjective::NO_OF_FOURS_IN_AN_OVER, 1));
    EXPECT_FALSE(TheMatch().IsSubObjectiveAchieved(eChallengeObjective::NO_OF_FOURS_IN_AN_OVER, 2));
}

// TargetRuns is the score that wins. With 4 runs made, a target of 4 is a win, 5 is a tie at one
// short, and 6 is a loss.
TEST(Result, ChaseIsWonTiedOrLostByTheLastBallAndPaidOnce) {
    const struct {
        int needed;
        eMatchResult expected;
    } cases[] = {{4, eMatchResult::WIN}, {5, eMatchResult::TIE}, {6, eMatchResult::LOSE}};
    for (const auto& [needed, expected] : cases) {
        SCOPED_TRACE(needed);
        StagedMatch match;
        TheMatch().TargetRuns = needed;
        TheMatch().NoOfOversDone = TheMatch().TotalOversToPlay - 1;
        TheMatch().BallsTypeList.assign(kBallsPerOver - 1, BALL_TYPE::GOOD_BALL);
        // Read before the ball, so that a second payment would show as a balance above coins plus
        // the match's earnings.
        const int coins = TheGame().GetCurrentCoins();

        match.Bowl().HitFour().Finish();
        ASSERT_TRUE(match.bot.PlayToSummary());
        EXPECT_EQ(match.scorer.result, expected);
        EXPECT_EQ(TheGame().PlayerTeamRuns, 4);
        EXPECT_EQ(TheGame().GetCurrentCoins(), coins + InGamecontroller::CoinsEarnedForMatch());
        EXPECT_FALSE(TheGame().IsSavedGameExistFlagActive(prefix::kQuickMatch));
    }
}

// The run that reaches a one-innings target wins the match, though a wicket falls on the same ball.
TEST(Result, ChaseReachedOnABallThatAlsoTakesAWicketIsWonWithNoBatsmanOut) {
    const struct {
        const char* ball;
        std::function<void(StagedMatch&)> play;
    } cases[] = {
        {"a single, then a run-out going for the second",
         [](StagedMatch& match) {
             match.Bowl().Strand(true).Run(1);
             match.Wait([] {
                 return TheBall().isBallThrownAtWeeketKeeper &&
                        Distance(TheBall().Position(), TheMatch().stumps->Position()) < 15;
             });
             match.SetOff();
         }},
        {"a wide on which the non-striker is run out",
         [](StagedMatch& match) {
             match.Bowl().SetOff();
             TheBall().isWideBall = true;
         }},
    };
    for (const auto& [ball, play] : cases) {
        SCOPED_TRACE(ball);
        StagedMatch match;
        // One run is enough: the completed single in the first case, the wide itself in the
        // second.
        TheMatch().TargetRuns = TheMatch().CurrentMatchRuns + 1;
        play(match);

        // Remembers whether the exit was seen at any check during the wait, since the state at the
        // end of the match would not show that it had come and gone.
        bool batsmanLeft = false;
        match.Wait([&] {
            batsmanLeft = batsmanLeft || TheMatch().currentState == INGAME_STATES::BATSMAN_EXIT_GROUND;
            return TheMatch().MatchEnd;
        });
        // Without a fallen wicket the case would prove nothing, so the test stops if the run-out
        // did not happen.
        ASSERT_EQ(TheMatch().WicketCount, 1);
        EXPECT_FALSE(batsmanLeft);
        ASSERT_TRUE(match.bot.PlayToSummary());
        EXPECT_EQ(match.scorer.result, eMatchResult::WIN);
    }
}

}  // namespace
}  // namespace wick::test
