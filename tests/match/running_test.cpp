// Runs that are turned back, in staged deliveries.

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "match/delivery/batsman_script.h"
#include "support/staged_match.h"

namespace wick::test {
namespace {

using namespace game;
using enum BATSMAN_STATES;

constexpr int kIntoTheRun = 5;  // frames, with the stroke far from over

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

}  // namespace
}  // namespace wick::test
