// Runs that are turned back, in staged deliveries.

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/fielding/wicket_keeper.h"
#include "support/staged_match.h"

namespace wick::test {
namespace {

using namespace game;
using enum BATSMAN_STATES;

constexpr int kIntoTheRun = 5;   // frames, with the stroke far from over
constexpr int kPastTheRope = 3;  // of the 12 frames from the rope to the signal

TEST(Running, RunTurnedBackDuringTheStrokeTakesHimBackToHisCrease) {
    StagedMatch match;
    match.Bowl().Swing(HOOK).Strand(false).SetOff().session.Step(kIntoTheRun);
    match.TurnBack();

    match.Wait([] { return TheStriker().insideCrease; });
    EXPECT_EQ(match.Finish().runs, 0);
    EXPECT_EQ(TheGame().BatsManIndex, 0);
}

// The keeper's dive settles the take as a dead ball without trying for the wicket, so the delivery waits for the
// striker to be back in his crease. He dives for the line that the ball was bowled on, and takes it although the bat is
// beaten outside off, where no wide is called.
TEST(Running, DeadBallInTheKeepersGlovesEndsWhenTheTurnedBackRunIsHome) {
    StagedMatch match;
    match.Bowl({.line = Line::DownTheLeg}).BeatTheBat(Line::OutsideOff).Swing(HOOK).SetOff().session.Step(kIntoTheRun);
    match.TurnBack();

    const playtest::BallRecord ball = match.Finish();
    EXPECT_LT(ball.seconds, 10);
    EXPECT_EQ(ball.runs, 0);
    EXPECT_EQ(match.TakeFaults(), 0);
}

// A run set off once the keeper has settled his take as a dead ball still has the striker out of his crease when the
// bowler would be sent back; the delivery ends when he is home.
TEST(Running, DeadBallEndsWhenARunSetOffAfterTheTakeIsHome) {
    StagedMatch match;
    match.Bowl().BeatTheBat(Line::OutsideOff);
    match.Wait([] {
        const WICKET_KEEPER_STATES keeper = TheKeeper().currentState;
        return TheBall().isBallAtWicketKeeper() &&
               (keeper == WICKET_KEEPER_STATES::IDLE || keeper == WICKET_KEEPER_STATES::PASS_BALL_TO_FIELDER);
    });
    match.SetOff();

    const playtest::BallRecord ball = match.Finish();
    EXPECT_LT(ball.seconds, 10);
    EXPECT_EQ(match.TakeFaults(), 0);
}

// The boundary takes the place of whatever has been run, and a turn that ends after its signal is no run begun.
TEST(Running, RunTurnedBackAsTheBallCrossesTheRopeNeitherCountsNorChangesTheStrike) {
    for (const int completed : {0, 1}) {
        SCOPED_TRACE(completed);
        StagedMatch match;
        match.Bowl().Strand(true).Run(completed).SetOff().session.Step(kIntoTheRun);
        match.RollOverRope().Wait([] { return TheBall().isHitToBoundaryLine; });
        match.session.Step(kPastTheRope);
        match.TurnBack();

        const playtest::BallRecord ball = match.Finish();
        EXPECT_EQ(ball.decisions, std::vector{UMPIRE_DECISION::FOUR});
        EXPECT_EQ(ball.runs, 4);
        EXPECT_EQ(TheGame().BatsManIndex, 0);
    }
}

}  // namespace
}  // namespace wick::test
