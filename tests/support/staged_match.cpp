/*
 * Stages single balls of a match by setting the ball's position, velocity and flags directly, and
 * lets the game play on from there. A ball starts with LetGo or Bowl, goes on with calls such as
 * Hit, Swing or Run, and ends with Finish, which waits for the scorer's record of it. LetGo notes
 * how many balls were recorded before, and Finish relies on that count. Play that does not get
 * where it should throws with a dump of the game's state.
 */
#include "support/staged_match.h"

#include <stdexcept>

#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/shots.h"
#include "match/fielding/fielder.h"
#include "playtest/game_state.h"
#include "scenes/cast.h"
#include "scenes/match_scene_tuning.h"

namespace wick::test {
namespace {

using namespace game;

constexpr int kUnreachableTarget = 500;
constexpr CatchDropInfo kSafeHands{.m_Const1 = 10, .m_Const2 = 100, .m_MaxCatches = 100};
constexpr Vec3 kOffTheBat{0, 0.8f, tuning::kBatZ - 1};

bool IsIn(INGAME_STATES state) {
    return TheMatch().currentState == state;
}

// The sideways place of a line, mirrored for a left-hander: OutsideOff is x = -0.5 for a
// right-handed striker and 0.5 for a left-handed one. The table follows the order of the enum, so
// a new Line needs its entry at the same place.
float LineX(Line line) {
    const float offSide = TheStriker().IsLeftHanded() ? 1 : -1;
    constexpr float kTowardsTheOff[] = {0.5f, 0.08f, 1.5f, -1.4f};  // metres, by Line
    return offSide * kTowardsTheOff[static_cast<int>(line)];
}

}  // namespace

StagedMatch::StagedMatch(ePlayMode mode) : TestMatch({.plan = {.mode = mode, .skill = playtest::Skill::Idle}}) {
    if (mode == ePlayMode::BAT_ONLY) TheMatch().TargetRuns = kUnreachableTarget;
}

void StagedMatch::Wait(const std::function<bool()>& done) {
    if (!session.StepUntil(done)) throw std::runtime_error("play is stuck at " + playtest::GameState().Dump());
}

StagedMatch& StagedMatch::Bowl(Delivery delivery) {
    LetGo(delivery);
    Wait([] { return TheBall().useTranslate == BallScript::kFree; });
    return *this;
}

StagedMatch& StagedMatch::LetGo(Delivery delivery) {
    PlayUntil([] { return IsIn(INGAME_STATES::START_BOWLING) || IsIn(INGAME_STATES::READY_TO_PLAY); });
    // With three balls on record this is 3, and Finish waits for a fourth. A second Finish without
    // a new ball would return the same record again.
    finished = scorer.balls.size();
    TheMatch().m_FielderAIInfo.m_CatchDropInfo = kSafeHands;
    TheBall().BallCursor->SetPosition({LineX(delivery.line), 0.05f, tuning::kLengthZ.front() + 0.3f});
    TheBowlingControls().ballSpinDirection = 0;
    TheBowlingControls().isNoBall = delivery.oversteps;

    Wait([] { return TheBall().useTranslate == BallScript::kTravelling; });
    return *this;
}

// Being kinematic for a moment drops the force of the bounce.
void StagedMatch::PutBall(Vec3 position, Vec3 velocity) {
    BallScript& ball = TheBall();
    ball.m_ballRigidbody->SetKinematic(true);
    ball.m_ballRigidbody->SetKinematic(false);
    ball.node().SetPosition(position);
    ball.m_ballRigidbody->SetVelocity(velocity);
}

StagedMatch& StagedMatch::Hit(Vec3 velocity) {
    BallScript& ball = TheBall();
    // A ball put into play by hand has touched no bat, so the marks of a hit are set here instead.
    ball.isHitToBat = ball.isHitToBatExecuted = ball.isHitToBatEventCalled = TheMatch().takeRunDecision = true;
    ball.isBallGrounded = false;
    ball.setRendererON(true);
    PutBall(kOffTheBat, velocity);
    ball.SimulateBallPositionDelayed();
    return *this;
}

StagedMatch& StagedMatch::Loft(Vec3 landing, float seconds) {
    const float drag = tuning::kBallDrag;
    // Under linear drag a starting speed of v carries the ball v * reach metres. Were the drag
    // 0.1, 4 seconds would give (1 - e^-0.4) / 0.1, about 3.3 metres for each metre a second
    // rather than 4.
    const float reach = (1 - std::exp(-drag * seconds)) / drag;  // of each metre a second
    // How far gravity pulls the ball down in that time, drag included. It is added to the way to
    // go, so that the ball comes down at `landing` just then. Both formulas divide by the drag,
    // and Hit's argument by reach, so neither the drag nor `seconds` may be 0.
    const Vec3 fall = kUp * (tuning::kGravity * (seconds - reach) / drag);
    return Hit((landing - kOffTheBat + fall) / reach);
}

StagedMatch& StagedMatch::RollOverRope() {
    PutBall({0, cast::kBallRadius, 4 - tuning::kRopeRadius}, {0, 0, -15});
    TheBall().isBallGrounded = true;
    return *this;
}

StagedMatch& StagedMatch::BeatTheBat(Line line) {
    PutBall({LineX(line), 0.4f, tuning::kStumpsZ - 0.3f}, {0, 0, 20});
    return *this;
}

StagedMatch& StagedMatch::Swing(BATSMAN_STATES shot) {
    BatsmanScript& striker = TheStriker();
    striker.setCurrentStateTo(shot);
    // Taken from the state the striker is in after the call, and it must be one that FindShot has
    // a shot for.
    const std::string stroke(FindShot(striker.currentState)->clip);
    Wait([&striker, stroke] { return striker.Player->CurrentState().IsName(stroke); });
    return *this;
}

StagedMatch& StagedMatch::HitFour() {
    // The hit without speed only marks the ball as struck. It has to come first, since Hit puts
    // the ball back at the bat and clears isBallGrounded, which RollOverRope sets.
    return Hit({}).RollOverRope();
}

StagedMatch& StagedMatch::HitSix() {
    return Loft({0, 0, -100}, 4);
}

StagedMatch& StagedMatch::Strand(bool offTheBat) {
    // Without it the flags of a hit stay as they are, as for a ball that passed the bat.
    if (offTheBat) Hit({});
    PutBall({0, 20, -55}, {0, 2, -3.5f});
    TheBall().SimulateBallPositionDelayed();
    TheBall().isBallGrounded = true;
    return *this;
}

StagedMatch& StagedMatch::SetOff() {
    // A further run starts only once the striker has reached the end line, so Run can call this
    // again and again.
    Wait([] { return TheStriker().isBatsmanAtCreaseEndLine; });
    TheStriker().setCurrentStateTo(BATSMAN_STATES::RUN);
    return *this;
}

StagedMatch& StagedMatch::TurnBack() {
    TheStriker().setCurrentStateTo(BATSMAN_STATES::CANCEL_RUN);
    return *this;
}

StagedMatch& StagedMatch::Run(int runs) {
    for (int run = 0; run < runs; ++run) {
        SetOff();
        Wait([] { return TheStriker().insideCrease; });
    }
    return *this;
}

playtest::BallRecord StagedMatch::Finish() {
    Wait([this] { return scorer.balls.size() > finished; });
    // Copied before play goes on, as the scorer's list may grow and move its records.
    playtest::BallRecord ball = scorer.balls.back();
    // After the match or the innings has ended there is no next ball to wait for.
    if (!TheMatch().MatchEnd && !IsIn(INGAME_STATES::INNING_END)) AwaitNextBall();
    return ball;
}

void StagedMatch::AwaitNextBall() {
    if (!bot.PlayToFirstBall()) throw std::runtime_error("play is stuck at " + playtest::GameState().Dump());
}

void StagedMatch::BowlDots(int count) {
    for (int ball = 0; ball < count; ++ball) Bowl().Finish();
}

void StagedMatch::QuitAndResume() {
    session.Restart();
    AwaitNextBall();
}

void StagedMatch::KillAndResume() {
    // The preferences as they stand now, before the restart can store more. Numbered, so that a
    // second kill does not overwrite the file opened by the first.
    const std::filesystem::path survivor = session.DataFolder() / fmt::format("prefs-at-kill-{}.json", ++kills);
    if (!WriteFileSafely(survivor, Prefs::ToJson().Dump()))
        throw std::runtime_error("cannot write " + survivor.string());
    session.Restart();
    // Opened after the restart, so that the match resumes from the copy and not from what was
    // stored on the way out.
    Prefs::Open(survivor);
    AwaitNextBall();
}

}  // namespace wick::test
