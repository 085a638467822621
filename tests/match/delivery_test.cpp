// Staged deliveries, in the real match scene.

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/inspection.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/delivery/runner.h"
#include "match/delivery/shots.h"
#include "match/roles.h"
#include "playtest/bot/hands.h"
#include "support/test_match.h"

namespace wick::game {
namespace {

using playtest::Skill;
using test::TestMatch;
using Decisions = std::vector<UMPIRE_DECISION>;

// These lines are x positions of the pitching cursor for a right-hander; RunUp changes their sign
// for a left-hander.
constexpr float kAtTheStumps = -0.08f;  // to a right-hander, and clear of his pads
constexpr float kOnOffStump = -0.2f;
constexpr float kOutsideOff = -0.6f;

// Lets the computer run up, and moves its delivery to a full, straight one on that line.
void RunUp(TestMatch& match, float line) {
    match.PlayUntil([] { return TheMatch().currentState == INGAME_STATES::START_BOWLING; });
    TheBall().BallCursor->SetPosition({TheStriker().IsLeftHanded() ? -line : line, 0.05f, 7.3f});
    // Spin chosen by the computer could turn the ball off the line that the test asks for.
    TheBowlingControls().ballSpinDirection = 0;
}

// A test that has to change something between the run-up and the release calls RunUp and Release
// itself.
void Bowl(TestMatch& match, float line) {
    RunUp(match, line);
    match.Release();
}

TEST(Delivery, BallLeavesTheHandOfEveryKindOfBowlerOnEitherSide) {
    TestMatch match({.plan = {.mode = ePlayMode::BOWL_ONLY}});
    for (const eBowlingStyle style : {eBowlingStyle::FAST, eBowlingStyle::SPIN}) {
        for (const bool leftSide : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", style, leftSide));
            // Side and style are set while the speed is still being chosen, so that they hold
            // before the ball is let go.
            match.PlayUntil([] { return TheMatch().currentState == INGAME_STATES::SET_BOWLING_SPEED; });
            TheMatch().isLeftSideBowler = leftSide;
            TheBowler().SetBowlerType(style);
            match.Release();
            // Half a unit is the most that the ball may start away from the one shown in the hand,
            // whichever side and style were set.
            EXPECT_LT(Distance(TheBall().Position(), TheBowler().BallInHand->node().Position()), 0.5f);
            match.FinishBall();
        }
    }
}

TEST(Delivery, LineDecidesWhatAnUnplayedBallIs) {
    TestMatch match;
    TheBall().isWideBall = true;  // left over from an earlier ball
    TheBall().resetBallVariables();

    // Three lines give three results: at -0.6 the ball passes with no decision, at -1.5 it is a
    // wide, and at -0.08 it hits the stumps.
    Bowl(match, kOutsideOff);
    EXPECT_EQ(match.FinishBall().decisions, Decisions{});
    Bowl(match, -1.5f);
    EXPECT_EQ(match.FinishBall().decisions, Decisions{UMPIRE_DECISION::WIDE});
    Bowl(match, kAtTheStumps);
    EXPECT_EQ(match.FinishBall().dismissal, "Bowled out");
}

TEST(Delivery, NoBallThatHitsTheStumpsIsCalledOnce) {
    TestMatch match;
    // A count other than zero shows both faults: a ball wrongly counted would make it 6, and a
    // record wrongly reset would make it 0.
    TheStriker().BatsmanObject->BallsPlayed = 5;
    RunUp(match, kAtTheStumps);
    TheBowlingControls().isNoBall = true;

    // The whole list is compared, so a second NO_BALL or a decision for the broken stumps would
    // fail as well.
    EXPECT_EQ(match.FinishBall().decisions, (Decisions{UMPIRE_DECISION::NO_BALL, UMPIRE_DECISION::FREE_HIT}));
    EXPECT_EQ(TheStriker().BatsmanObject->BallsPlayed, 5);
    EXPECT_EQ(TheMatch().CurrentMatchRuns, 1);
}

TEST(Delivery, SecondFireBallWaitsToBeBowled) {
    TestMatch match({.plan = {.mode = ePlayMode::BOWL_ONLY}});
    for (int wickets = 0; wickets < 2; ++wickets) {
        RunUp(match, kOutsideOff);
        // An ordinary ball on this line passes the stumps with no decision, so the dismissal below
        // comes from the power.
        TheMatch().use_Power_FireBall = true;
        match.Release();
        // Just after the release the count must still be that of the earlier passes, 0 and then 1.
        // A wicket given before the ball is bowled would make it one more.
        EXPECT_EQ(TheMatch().WicketCount, wickets);
        EXPECT_EQ(match.FinishBall().dismissal, "Bowled out");
    }
}

TEST(Delivery, SixThatNeverLandsIsStillGiven) {
    TestMatch match;
    Bowl(match, kOutsideOff);
    match.PlayUntil([] { return TheBall().useTranslate == BallScript::kFree; });
    // With gravity off, 90 out and 30 up, nothing pulls the ball down to a landing that could
    // decide the six.
    TheBall().m_ballRigidbody->useGravity = false;
    TheBall().node().SetPosition({90, 30, 0});
    EXPECT_EQ(match.FinishBall().decisions, Decisions{UMPIRE_DECISION::SIX});
}

TEST(Delivery, BallThatNobodyCanReachEndsAsAFault) {
    TestMatch match;
    Bowl(match, kOutsideOff);
    match.PlayUntil([] { return TheBall().useTranslate == BallScript::kFree; });
    // A kinematic body answers to no forces, so the ball hangs where it is and nothing brings the
    // delivery to its usual end.
    TheBall().m_ballRigidbody->SetKinematic(true);

    EXPECT_NEAR(match.FinishBall().seconds, 45, 0.2f);
    // Giving up on the ball is logged as one fault, not passed over in silence.
    EXPECT_EQ(match.TakeFaults(), 1);
}

TEST(Delivery, CatchSpiltBesideThePitchIsStillFielded) {
    TestMatch match;
    Bowl(match, kOutsideOff);
    match.PlayUntil([] { return TheBall().useTranslate == BallScript::kFree; });
    match.session.Step();
    TheBall().setBallVelocitToZero();
    TheBall().node().SetPosition({-6, 1, 0});
    match.session.Step(2);

    // The spill is staged by hand: the ball jumps from x -6 to -3 while the flag is up, and two
    // frames pass with it there before the flag drops.
    TheBall().isCatchDropped = true;
    TheBall().node().SetPosition({-3, 1, 0});
    match.session.Step(2);
    TheBall().isCatchDropped = false;
    // A ball that nobody reaches is given up only after about 45 seconds, so an end within 15
    // means that it did not just run out of time.
    EXPECT_LT(match.FinishBall().seconds, 15);
}

TEST(Delivery, VampireBoosterIsSpentByABallThatStopsDead) {
    TestMatch match;
    RunUp(match, kOutsideOff);
    TheMatch().use_Power_VampireBatsMan = true;
    match.session.Step(35);
    EXPECT_TRUE(TheMatch().use_Power_VampireBatsMan) << "the ball is still in the hand";

    match.Release();
    match.PlayUntil([] { return TheBall().useTranslate == BallScript::kFree; });
    TheBall().m_ballRigidbody->SetKinematic(true);
    // The same 35 frames that left the booster alone before the release must spend it now that the
    // ball has been bowled and stands still.
    match.session.Step(35);
    EXPECT_FALSE(TheMatch().use_Power_VampireBatsMan);
}

TEST(Batting, TakingTheRecordsAgainDoesNotReviveADismissedBatsman) {
    TestMatch match;
    Player_Details& dismissed = *TheStriker().BatsmanObject;
    // The record is marked as a dismissal would leave it, so that taking it again has something to
    // overwrite.
    dismissed.isOut = true;
    dismissed.outStatus = "Caught Out";
    TheStriker().setBatsManDetailsObject();
    EXPECT_EQ(dismissed.outStatus, "Caught Out");
}

TEST(Batting, EveryShotMeetsABallInItsLineWithEitherHandAndEitherCollision) {
    for (const bool newer : {true, false}) {
        TestMatch match(
            {.plan = {.mode = ePlayMode::BAT_ONLY, .overs = 20, .skill = Skill::Idle}, .olderBatCollision = !newer});
        // If the option did not take, both passes would try the same collision and the test would
        // still seem to cover two.
        ASSERT_EQ(TheGame().UseNewBatCollision(), newer);

        for (const ePlayingStyle hand : {ePlayingStyle::RIGHT_HAND, ePlayingStyle::LEFT_HAND}) {
            for (const Shot& shot : AllShots()) {
                SCOPED_TRACE(fmt::format("{} {} newer: {}", shot.state, hand, newer));
                match.PlayUntil([] { return TheMatch().currentState == INGAME_STATES::SHOW_PITCH; });
                // The hand has to be set before Bowl, because RunUp reads it to choose the side on
                // which the ball pitches.
                TheStriker().setBatsManType(hand);
                // A target this far off keeps the runs scored here from winning the match before
                // every shot has had its turn.
                TheMatch().TargetRuns = 1000;
                Bowl(match, kOnOffStump);
                // On a free hit the batsman cannot be bowled or caught, which helps the innings
                // last through all the shots.
                TheMatch().isFreeHit = true;
                TheStriker().ArcadeModeControls(shot.state);
                EXPECT_TRUE(match.FinishBall().struck);
            }
        }
    }
}

TEST(Batting, ShotCalledForAsTheBallArrivesMisses) {
    TestMatch match;
    Bowl(match, kOutsideOff);
    // The ball travels towards growing z and the striker's end is near 9.3, so at 8.3 it is almost
    // upon him. The test above calls its shots right after the release instead.
    match.PlayUntil([] { return TheBall().Position().z > 8.3f; });
    TheStriker().ArcadeModeControls(BATSMAN_STATES::COVER_DRIVE);
    EXPECT_FALSE(match.FinishBall().struck);
}

TEST(Batting, ButtonsAndJoystickPlayAShotOnEveryBall) {
    // 1 is the buttons and 2 the joystick.
    for (const int controls : {1, 2}) {
        SCOPED_TRACE(controls);
        TestMatch match({.plan = {.mode = ePlayMode::BAT_ONLY}, .prefs = {{"controlCount", controls}}});
        for (int ball = 0; ball < 3; ++ball) EXPECT_NE(match.FinishBall().shot, "");
    }
}

// The joystick's shot button plays one shot a ball, and stays on screen after it as it was.
TEST(Batting, TheJoysticksShotButtonStaysOnScreenAfterItsOneShot) {
    TestMatch match({.plan = {.mode = ePlayMode::BAT_ONLY}, .prefs = {{"controlCount", 2}}});
    RunUp(match, kOutsideOff);
    match.Release();
    // The button is looked up anew at each use, so the checks see the screen as it is after the
    // steps, not an earlier result.
    const auto button = [] { return ui::FindTappable("BTN_HUD_PLAY_SHOT_NORMAL"); };
    ASSERT_TRUE(button());
    match.session.Tap(button()->rect.Centre());
    // Playing the shot turns moveAccuracyBall off, which serves here as the sign that the tap was
    // taken.
    EXPECT_FALSE(TheBall().moveAccuracyBall) << "the shot is played";

    match.session.Step(2);
    ASSERT_TRUE(button());
    // Turned on again by hand: a second shot would turn it off, so finding it still on shows that
    // the second tap played nothing.
    TheBall().moveAccuracyBall = true;
    match.session.Tap(button()->rect.Centre());
    EXPECT_TRUE(TheBall().moveAccuracyBall) << "no second shot is played";
}

// The window going to the background cuts the finger off, and on coming back what it had begun is no gesture: not a
// swipe, a confirmed length or the tap that calls the bowler in. The next touch is the player's again.
TEST(Suspend, ATouchCutOffByTheBackgroundIsNoGesture) {
    // The inner lambda copies the state, as it is called long after isIn has returned.
    const auto isIn = [](INGAME_STATES state) { return [state] { return TheMatch().currentState == state; }; };
    const struct {
        const char* touch;
        ePlayMode mode;
        std::function<bool()> ready;
        int settle;                            // frames until a press there is taken
        std::function<std::string()> outcome;  // what the gesture would change
    } cases[] = {
        {"swipe at the ball", ePlayMode::BAT_ONLY, [] { return TheBall().useTranslate == BallScript::kTravelling; }, 0,
         [] { return NameOf(TheStriker().currentState); }},
        {"drag of the pitching cursor", ePlayMode::BOWL_ONLY, isIn(INGAME_STATES::SET_BALL_CURSOR), 10,
         [] { return NameOf(TheMatch().currentState); }},
        {"tap at the pitch view", ePlayMode::BAT_ONLY, isIn(INGAME_STATES::SHOW_PITCH), 60,
         [] { return NameOf(TheMatch().currentState); }},
    };
    for (const auto& [touch, mode, ready, settle, outcome] : cases) {
        SCOPED_TRACE(touch);
        // With an idle bot the touches sent below are the ones that can change the outcome.
        TestMatch match({.plan = {.mode = mode, .skill = Skill::Idle}});
        match.PlayUntil(ready);
        match.session.Step(settle);
        const std::string before = outcome();
        const Vec2 from = playtest::Hands::Pitch();
        match.session.Down(from);
        match.session.Move(from + Vec2{140, 0});
        // No Up is sent: the finger is still down, 140 from where it began, when the window goes
        // away.
        match.session.SetSuspended(true);
        match.session.Step(30);
        match.session.SetSuspended(false);
        match.session.Step(3);
        EXPECT_EQ(outcome(), before);

        // The same movement, this time with its Up, must change the outcome. Without this half the
        // check above would also pass if touches there never did anything.
        match.session.Down(from);
        match.session.Move(from + Vec2{140, 0});
        match.session.Up(from + Vec2{140, 0});
        match.session.Step(3);
        EXPECT_NE(outcome(), before) << "the next touch is taken";
    }
}

// The cursor follows a finger dragged over the pitch, wherever on the pitch the drag begins, and letting go confirms
// it.
TEST(Bowling, DraggingThePitchingCursorMovesIt) {
    TestMatch match({.plan = {.mode = ePlayMode::BOWL_ONLY, .skill = Skill::Idle}});
    match.PlayUntil([] { return TheMatch().currentState == INGAME_STATES::SET_BALL_CURSOR; });
    match.session.Step(10);
    const Vec3 before = TheBall().BallCursor->Position();
    const Vec2 from = playtest::Hands::Pitch();
    match.session.Down(from);
    // The finger moves in five steps of 20, as a drag does, and ends 100 from where it began.
    for (int step = 1; step <= 5; ++step) match.session.Move(from + Vec2{0, -20.0f * static_cast<float>(step)});
    EXPECT_GT(TheBall().BallCursor->Position().z - before.z, 0.5f) << "the cursor follows the finger down the pitch";
    // The finger lifts where the last move left it, so letting go adds no movement of its own.
    match.session.Up(from + Vec2{0, -100});
    match.session.Step(3);
    EXPECT_EQ(TheMatch().currentState, INGAME_STATES::SET_BOWLING_SPEED);
}

TEST(Running, CompletedRunScoresAndChangesEndsButOneTurnedBackDoesNeither) {
    TestMatch match;
    Bowl(match, kOutsideOff);
    match.PlayUntil([] { return TheBall().useTranslate == BallScript::kFree; });
    TheBall().node().SetActive(false).SetPosition({500, 0, 0});  // beyond anybody's fetching
    BatsmanScript& striker = TheStriker();
    const auto hasStopped = [&] { return striker.currentState == BATSMAN_STATES::RUNNER_STAND; };

    striker.setCurrentStateTo(BATSMAN_STATES::RUN);
    // Twenty frames leave the run unfinished, so the batsman is turned back between the ends.
    match.session.Step(20);
    striker.setCurrentStateTo(BATSMAN_STATES::CANCEL_RUN);
    ASSERT_TRUE(match.session.StepUntil(hasStopped, 150));
    EXPECT_EQ(TheMatch().CurrentMatchRuns, 0);
    EXPECT_FALSE(striker.isStrikeChanged);

    for (int runs = 1; runs <= 4; ++runs) {
        striker.setCurrentStateTo(BATSMAN_STATES::RUN);
        ASSERT_TRUE(match.session.StepUntil(hasStopped, 150));
        // The bat never touched this ball, so the runs count as byes.
        EXPECT_EQ(TheMatch().ByesExtras, runs);
        // An odd number of runs leaves the ends changed: after one the runner stands near z 9.3,
        // after two he is back near -9.3.
        EXPECT_EQ(striker.isStrikeChanged, runs % 2 == 1);
        EXPECT_NEAR(TheRunner().node().Position().z, runs % 2 == 1 ? 9.3f : -9.3f, 1);
    }

    // A fifth run on the same ball adds nothing: the total is still 4 after 150 frames, the most
    // that each earlier run was given.
    striker.setCurrentStateTo(BATSMAN_STATES::RUN);
    match.session.Step(150);
    EXPECT_EQ(TheMatch().CurrentMatchRuns, 4);
}

TEST(Running, NonStrikersFlourishesKeepTheStateBeforeHisWalkIn) {
    TestMatch match;
    Runner& runner = TheRunner();
    // The two states are set in this order so that IDLE_STAND is the one before the walk.
    runner.setCurrentStateTo(BATSMAN_STATES::IDLE_STAND);
    runner.setCurrentStateTo(BATSMAN_STATES::ENTRANCE_WALK);
    // Several in a row are needed, since a flourish that stored the current state as the previous
    // one would lose IDLE_STAND along the way.
    for (int flourish = 0; flourish < 12; ++flourish) {
        SCOPED_TRACE(flourish);
        runner.PlayNextEntranceAnim();
        EXPECT_EQ(runner.prevState, BATSMAN_STATES::IDLE_STAND);
    }
}

}  // namespace
}  // namespace wick::game
