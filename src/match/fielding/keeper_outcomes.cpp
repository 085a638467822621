// What comes of a ball in the keeper's gloves: a dead ball, an extra, or a broken wicket.

#include "engine/engine.h"
#include "match/control/in_game_controller.h"
#include "match/control/umpire.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/batsman_script.h"
#include "match/fielding/fielder.h"
#include "match/fielding/footwork.h"
#include "match/fielding/wicket_keeper.h"
#include "presentation/audio_manager.h"

namespace wick::game {
namespace {

using enum WICKET_KEEPER_STATES;

// Seconds.
constexpr float kDeadAfterThrow = 0.5f;
constexpr float kAppealAfterDirectHit = 1;
constexpr float kDecisionAfterAppeal = 0.9f;
constexpr float kLongestThrowAtStumps = 2;
constexpr float kTakeLead = 0.35f;  // he starts on a throw this long before it arrives

constexpr float kThrowSpeedStandingBack = 30;  // metres a second
constexpr float kThrowSpeedStandingUp = 10;
constexpr float kStandOff = 0.7f;  // metres from the stumps

// A no-ball outranks a wide, and a wide outranks byes, so a ball that is both is signalled as a
// no-ball.
std::optional<UMPIRE_DECISION> ExtraToSignal(bool isWide) {
    if (TheBowlingControls().isNoBall) return UMPIRE_DECISION::NO_BALL;
    return isWide ? UMPIRE_DECISION::WIDE : TheStriker().ByesToSignal();
}

// Counts on the three left clips, and the three right ones, having consecutive values. A roll of
// 40 gives variety 0, 41 to 70 gives 1 and a higher one gives 2.
STUMPS_ANIMATION DrawBrokenWicket(bool fromLeft) {
    const int roll = Random::Range(0, 100);
    const int variety = roll <= 40 ? 0 : roll <= 70 ? 1 : 2;
    const STUMPS_ANIMATION first = fromLeft ? STUMPS_ANIMATION::STUMPING_LEFT_1 : STUMPS_ANIMATION::STUMPING_RIGHT_1;
    return static_cast<STUMPS_ANIMATION>(ToInt(first) + variety);
}

}  // namespace

void WicketKeeper::OnCatchAnimationComplete() {
    const BallScript& ball = TheBall();
    const bool holdsBall = ball.isBallAtWicketKeeper();
    const bool passes = holdsBall && !ball.isBallThrownAtWeeketKeeper && !isPlayingDive && NearestFielderToPassBall;
    // SettleTake picks its delay by currentState, so the state has to be set first.
    setCurrentStateTo(passes ? PASS_BALL_TO_FIELDER : IDLE);

    // A ball that has hit the stumps on its way has had its decision asked for already.
    if (!holdsBall)
        runFlag = true;
    else if (!ball.ishitToStump && !TheUmpire().IsDeciding() && !std::exchange(isUmpireDecisionSet, true))
        SettleTake();
}

void WicketKeeper::SettleTake() {
    const InGamecontroller& match = TheMatch();
    BallScript& ball = TheBall();
    // use_Power_BallMadUmpire cancels a real wide and use_Power_BatMadUmpire makes one of any
    // ball; with both on, the second wins.
    const bool isWide = (ball.isWideBall && !match.use_Power_BallMadUmpire) || match.use_Power_BatMadUmpire;
    if (const auto extra = ExtraToSignal(isWide)) return TheUmpire().setUmpireDecisionTo(*extra);

    const float afterTake =
        currentState == PASS_BALL_TO_FIELDER ? bowlerReturnBackDelayBallPass : bowlerReturnBackDelay;
    ball.StartBowlerRetrunBackCoroutine(ball.isBallThrownAtWeeketKeeper ? kDeadAfterThrow : afterTake);
}

void WicketKeeper::StartPassBallToFielder() {
    if (!TheMatch().IsPlayLive()) return;
    ShowBallAt(*BallPositionGloveSelected);
    // The fielder's pick-up reads this flag, so that the pass is not booked as his own fielding.
    TheBall().isBallPassToFielder = true;
}

// He waits on the thrower's side of the stumps, but never in the bowler's way.
void WicketKeeper::SetSelectedStumpingPosition(Fielder& thrower) {
    fielder = thrower;
    // Each quarter takes its lower edge: 90 gives -kRight, -90 gives kRight and 0 gives -kForward.
    // For a bowler at 0, and for anyone past 135 either way, the kForward default stands.
    const float bearing = SignedAngle(StumpsPosition(), thrower.node().Position(), kUp);
    Vec3 side = kForward;
    if (bearing >= 45 && bearing < 135)
        side = -kRight;
    else if (bearing >= -135 && bearing < -45)
        side = kRight;
    else if (bearing >= -45 && bearing < 45 && !thrower.Bowler)
        side = -kForward;
    WKStumpPosition = StumpsPosition() + side * kStandOff;
}

void WicketKeeper::StartThrowCollectionAnimation() {
    // A take still waiting from an earlier throw would otherwise end this one too soon.
    throwCollection.Stop();
    if (!TheBall().isHitToBoundaryLine) throwCollection = StartRoutine(CollectThrow());
}

Routine WicketKeeper::CollectThrow() {
    // A lob of 0.4 flights a second lasts 2.5 seconds, so he starts after 2.15; a speed above
    // about 2.9 would make the wait negative, and the lower limit turns that into none.
    co_await Seconds(std::max(1 / TheBall().speed - kTakeLead, 0.0f));
    if (TheBall().isBallThrownAtWeeketKeeper) TheBall().setBallAtWKeeper();
}

void WicketKeeper::PickAndThrowBall() {
    BallScript& ball = TheBall();
    ball.throwBallOnStump = true;
    ShowBallAt(*BallPositionRightGlove);
    ball.m_ballRigidbody->useGravity = true;
    ball.ThrowBallTowards(*TheMatch().stumps, StandsBack() ? kThrowSpeedStandingBack : kThrowSpeedStandingUp);
    // While this routine runs the throw counts as in the air: a hit stops it and a miss lets it
    // run out, so just one of them brings the decision.
    throwAtStumps = StartRoutine(GiveUpMissedThrow());
}

Routine WicketKeeper::GiveUpMissedThrow() {
    co_await Seconds(kLongestThrowAtStumps);
    TheBall().setBallVelocitToZero();
    TheBall().throwBallOnStump = isOut = false;
    ShowUmpireDecisionOnStumping();
}

void WicketKeeper::PickAndThrowAnimationComplete() {
    if (currentState == PICK_THROWBALL) setCurrentStateTo(IDLE);
}

void WicketKeeper::PlayStumpAnimationOnThrowHit() {
    if (!throwAtStumps.IsRunning()) return;
    throwAtStumps.Stop();
    Stumps::SharedInstance()->play(STUMPS_ANIMATION::STUMPING_RIGHT_3);
    // Whether the striker is home is judged at the moment of the hit, though the decision comes
    // 1.9 seconds later.
    ApplyOutRule();
    CallAfter(kAppealAfterDirectHit, [this] { ShowUmpireDecisionOnStumping(); });
}

void WicketKeeper::PlayStumpAnimation() {
    if (!std::exchange(showStumpAnimation, false)) return;
    AudioManager::Instance()->PlayAudio(TheBall().node(), eAudioSource::SFX, eSoundName::BALL_HIT_STUMPS_RANDOM);
    Stumps::SharedInstance()->play(DrawBrokenWicket(fielder && fielder->node().Position().x < node().Position().x));
    ApplyOutRule();
}

void WicketKeeper::ApplyOutRule() {
    InGamecontroller& match = TheMatch();
    // use_Power_BallMadUmpire gives him out even inside the crease; failing that,
    // use_Power_BatMadUmpire saves him even outside it.
    isOut = match.use_Power_BallMadUmpire || (!match.use_Power_BatMadUmpire && !TheStriker().insideCrease);
    if (isOut) match.MarkStrikerOut();
}

void WicketKeeper::ShowUmpireDecisionOnStumping() {
    MakeWicketkeeperAppeal();
    TheMatch().MakeAllFieldersToAppeal(nullptr);
    // StartDiveFlyMovement refuses to begin while a movement is set, so clearing it here leaves
    // the next dive free to start.
    _currentState = nullptr;

    UMPIRE_DECISION decision = UMPIRE_DECISION::OUT;
    if (std::exchange(isOut, false))
        BookRunOut();
    else
        decision = ExtraToSignal(TheBall().isWideBall).value_or(UMPIRE_DECISION::NODDING);
    TheUmpire().setUmpireDecisionAfter(decision, kDecisionAfterAppeal);
}

void WicketKeeper::BookRunOut() {
    InGamecontroller& match = TheMatch();
    BatsmanScript& striker = TheStriker();
    // The total and the striker's own runs go down together to stay in step, and before
    // StrikeChange can make the other man the striker.
    if (striker.RunningRuns > 2) {
        --match.CurrentMatchRuns;
        --striker.BatsmanObject->BatsmanRuns;
    }
    // Whoever is making for this end is out, and the one who walks off is always the striker.
    if (!striker.isBatsmanAtKeeperEnd) striker.StrikeChange();
    striker.BatsmanObject->outStatus = "Run Out";
    striker.BatsmanObject->isOut = true;
    match.MarkStrikerOut();
    ++match.WicketCount;
}

void WicketKeeper::MakeWicketkeeperAppeal() {
    setCurrentStateTo(APPEAL);
}

}  // namespace wick::game
