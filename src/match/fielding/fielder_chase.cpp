// Running to the ball, and stopping it along the ground. Lengths are in metres and angles in degrees.

#include "engine/animation/animator.h"
#include "match/control/in_game_controller.h"
#include "match/control/umpire.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/scene_tags.h"
#include "match/fielding/fielder.h"
#include "match/fielding/fielding_rules.h"
#include "match/fielding/footwork.h"
#include "match/fielding/wicket_keeper.h"
#include "menus/utility.h"
#include "presentation/camera_manager.h"

namespace wick::game {
namespace {

using enum FIELDER_STATES;

constexpr float kSpeedEasingRate = 2;  // a second
constexpr float kHighestChased = 30;
constexpr float kTurningRunFrom = 22;  // when his point is this far off his facing
constexpr float kOnHisPoint = 0.01f;
constexpr float kGatherReach = 60;  // times RatioDegrade
constexpr float kWaitingReach = 30;
constexpr float kCatchHeight = 0.5f;  // a lower ball is picked up
constexpr float kDiveReach = 0.6f;    // to either side of where a dive has carried him
constexpr float kRopeChaseGap = 4;    // he pulls up at the rope when the ball is further off
constexpr float kFlickBackPower = 200;
constexpr float kReleaseSeconds = 0.5f;
constexpr const char* kActivation = "ActivateFielderDelayed";

// Where a runner at `from` would meet the ball if it kept its velocity; none when he cannot tell.
std::optional<Vec3> MeetingPoint(Vec3 from, float runSpeed) {
    const Vec3 ball = OnGround(TheBall().Position());
    const Vec3 velocity = OnGround(TheBall().Velocity());
    const Vec3 gap = OnGround(from) - ball;
    const float time =
        compute(runSpeed * runSpeed - velocity.LengthSquared(), 2 * Dot(gap, velocity), -gap.LengthSquared());
    return time > 0 ? std::optional(ball + velocity * time) : std::nullopt;
}

Vec3 BallHeading() {
    return OnGround(TheBall().Velocity().Normalized());
}

bool IsBallTaken(const BallScript& ball) {
    return ball.isBallReadyToCollectByFielder || ball.isBallPickupByFielder || ball.isBallAtWicketKeeper();
}

bool IsBallTaken() {
    return IsBallTaken(TheBall());
}

void FollowBallWithCamera() {
    TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
}

}  // namespace

// How things stand at the start of one step of a chase.
struct Fielder::ChaseView {
    Vec3 ballOnGround;
    Vec3 ballSeenByHim;
    float ballSpeed;
    float gap;            // from him to below the ball
    float approachAngle;  // 0 when it comes straight at him, 180 when it runs straight away
    float ballBeyondHim;  // how much further from the stumps it is than he

    bool HasBallPassed() const { return ballBeyondHim > 0.3f; }
};

Fielder::ChaseView Fielder::ViewChase() const {
    const BallScript& ball = TheBall();
    const Vec3 onGround = OnGround(ball.Position());
    return {.ballOnGround = onGround,
            .ballSeenByHim = ToLocal(ball.Position()),
            .ballSpeed = ball.Velocity().Length(),
            .gap = DistanceTo(onGround),
            .approachAngle = Angle(OnGround(node().Position()) - onGround, OnGround(ball.Velocity())),
            .ballBeyondHim = Distance(onGround, StumpsPosition()) - DistanceTo(StumpsPosition())};
}

void Fielder::ActivateFielderAfterDelay() {
    if (IsCallPending(kActivation)) return;
    CallAfter(std::max(TheMatch().m_FielderAIInfo.m_ActivationTimeDelay, 0.0f), kActivation, [this] {
        if (Bowler) Shared().MoveBowlerTowardBall = true;
        activate = true;
    });
}

// Lets the nearest-fielder rule send somebody else.
void Fielder::ResetSimulatedFielderIndexDelayed() {
    CallAfter(kReleaseSeconds, [this] {
        if (IsChosen()) TheMatch().FielderPlayerIndexAfterSimulation = -1;
    });
}

void Fielder::GiveUpBall() {
    // While the ball was the bowler's, nobody else was being sent after it, and his dive or slide took back the word
    // that he was: without this, a ball that he missed around the square would lie there until the delivery was
    // called off.
    if (Bowler) Shared().fieldingActivated = true;
    setCurrentStateTo(IDLE);
    ResetSimulatedFielderIndexDelayed();
}

void Fielder::idle() {
    const BallScript& ball = TheBall();
    const BatsmanScript& batsman = TheStriker();
    if (batsman.isBatsManOut || ball.isBallPassToFielder) return;

    // Until a fielder is sent he faces the striker, also while the keeper or the bowler holds the ball. Facing him
    // moves nothing but this fielder, and so the ball stays as taken or as loose as it was.
    const bool isFieldingLive = Shared().fieldingActivated;
    if (!isFieldingLive) strikerToFace = batsman.node().Position();

    const bool isBallLoose = !IsBallTaken(ball) && !ball.isBallThrownAtWeeketKeeper;
    if (Bowler) {
        if (isBallLoose && Shared().MoveBowlerTowardBall) {
            FaceStrikerNow();
            setCurrentStateTo(MOVE_TOWARDS_BALL);
        }
    } else if (isBallLoose && activate && (isFieldingLive || IsChosen()) && ball.Position().y <= kHighestChased) {
        FaceStrikerNow();
        StartChase();
    }
    if (isFieldingLive && currentState == IDLE) WatchPlay();
}

void Fielder::WatchPlay() {
    BallScript& ball = TheBall();
    const bool isBallIn = ball.isBallAtWicketKeeper() || ball.isBallThrownAtWeeketKeeper;
    tranTargetLookAt = isBallIn ? TheKeeper().node() : ball.node();
}

void Fielder::StartChase() {
    if (TheMatch().FielderPlayerIndexAfterSimulation == -1) {
        const Vec3 inOneSecond = OnGround(TheBall().Position() + TheBall().Velocity());
        NearPointToBall->SetPosition(MeetingPoint(node().Position(), RunSpeeedFast).value_or(inOneSecond));
    }
    setCurrentStateTo(AngleOffRun() > kTurningRunFrom ? MOVE_TOWARDS_BALL_ARC : MOVE_TOWARDS_BALL);
}

bool Fielder::ShouldKeepChasing() const {
    if (IsBallTaken()) return false;
    if (IsChosen()) return true;
    const auto [isFielderSent, isBowlerSent] = Shared();
    return Bowler ? isBowlerSent && !isFielderSent : activate && isFielderSent && !isBowlerSent;
}

void Fielder::moveTowardsBall() {
    RunSpeedLerpPosVal = Clamp01(RunSpeedLerpPosVal + kSpeedEasingRate * kFixedStep);
    RunSpeeed = Lerp(RunSpeeedTargetFrom, RunSpeeedTarget, SmoothStep(RunSpeedLerpPosVal)) *
                TheMatch().m_FielderAIInfo.m_RunSpeedMultiplier;
    if (!ShouldKeepChasing()) {
        WatchPlay();
        return setCurrentStateTo(IDLE);
    }

    const ChaseView view = ViewChase();
    if (TrySave(view)) return;
    Pursue(view);

    const float closingSpeed = OnGround(TheBall().Velocity()).Length() + RunSpeeed;
    const float reach = std::max(closingSpeed * kFixedStep * 12, RatioDegrade * kGatherReach);
    if (TheBall().Position().y <= 2 && !view.HasBallPassed() && view.approachAngle < 15 && view.gap <= reach) {
        return ReachBall(true);
    }
    if (TryDive(view)) return;

    const bool isOnHisPoint = DistanceTo(NearPointToBall->Position()) <= kOnHisPoint;
    if (!isOnHisPoint || view.ballSeenByHim.y > 9 || view.ballSpeed <= ballMagnitude)
        DecideRunState();
    else if (view.HasBallPassed())
        NearPointToBall->SetPosition(view.ballOnGround + BallHeading() * view.gap);
    else
        setCurrentStateTo(WAIT_FOR_BALL_TO_COME_CLOSE);
}

// In the deep he slides across a ball that is passing him, or flicks back one that he has chased to the rope.
bool Fielder::TrySave(const ChaseView& view) {
    if (!TheBall().isBallGrounded) return false;
    const float fromCentre = view.ballOnGround.Length();

    const bool isCrossing = view.approachAngle > 65 && view.approachAngle < 120 && view.ballSpeed > ballMagnitude;
    if (isCrossing && fromCentre > 55 && view.gap > 0.4f && view.gap < 8 && view.ballSeenByHim.y <= 2 && !IsChosen()) {
        const Quat heading = node().Rotation();
        setCurrentStateTo(view.gap < 1 ? SKID_AND_GRAB_1 : view.gap < 3 ? BOUNDARY_SAVE_2 : SKID_AND_GRAB_2);
        if (currentState == BOUNDARY_SAVE_2) node().SetRotation(heading);
        return true;
    }

    const bool isRunningAway = view.approachAngle > 160 && view.ballBeyondHim > 0 && view.ballSpeed > ballMagnitude / 2;
    if (isRunningAway && fromCentre > 75 && view.gap > 0.2f && view.gap < 1.5f && view.ballSeenByHim.y <= 0.5f) {
        setCurrentStateTo(BOUNDARY_SAVE_1);
        return true;
    }
    return false;
}

void Fielder::Pursue(const ChaseView& view) {
    const float step = RunSpeeed * kFixedStep;
    const bool isBallFast = view.ballSpeed > ballMagnitude * (TheBall().isHitToBatExecuted ? 1 : 1.3f);
    if (!isBallFast || Bowler || isCatchNotPossible || isHitToBoundaryLine) {
        if (currentState == MOVE_TOWARDS_BALL_ARC)
            setCurrentStateTo(MOVE_TOWARDS_BALL);
        else
            LookAtTowardsPosition(view.ballOnGround);
        return MoveTowards(view.ballOnGround, step);
    }

    // The chosen man keeps the point that the look-ahead gave him.
    if (!IsChosen()) {
        const Vec3 aheadOfBall = view.ballOnGround + BallHeading() * view.gap;
        NearPointToBall->SetPosition(MeetingPoint(node().Position(), RunSpeeed).value_or(aheadOfBall));
    }
    MoveTowards(NearPointToBall->Position(), step);
    if (currentState != MOVE_TOWARDS_BALL_ARC) LookAtTowards(*NearPointToBall, true);
}

// The chosen man dives when the ball is about to beat him to his point. False when it is too early to think of that.
bool Fielder::TryDive(const ChaseView& view) {
    if (!IsChosen() || bFromCatchCoroutine || view.HasBallPassed() || view.ballSpeed <= 1.5f * ballMagnitude)
        return false;

    const Vec3 point = NearPointToBall->Position();
    const float stillToRun = DistanceTo(point);
    const float stepsLeft = Distance(TheBall().Position(), point) / (view.ballSpeed * kFixedStep);
    if (stillToRun > 8 || (stillToRun > 5 && stepsLeft >= 26)) return false;

    const float crossing = Angle(OnGround(node().Position() - point), TheStriker().batsManIdlePos->Position() - point);
    const bool mustDive = stepsLeft < 22 && std::abs(crossing - 90) < 55 &&
                          stillToRun > RunSpeeed * kFixedStep * 2 + 0.75f && std::abs(view.ballSeenByHim.z) > 0.5f;
    if (!mustDive) {
        if (stillToRun <= kOnHisPoint) setCurrentStateTo(WAIT_FOR_BALL_TO_COME_CLOSE);
        return true;
    }

    const bool isLow = TheBall().Position().y < kCatchHeight;
    if (isLow && stillToRun >= 3.5f) return true;
    FollowBallWithCamera();
    LookAtTowardsPosition(StumpsPosition());
    const float wide = std::abs(ToLocal(TheBall().Position()).x);
    setCurrentStateTo(isLow              ? DIVE_FEET_1
                      : wide > diveDist2 ? CATCH_DIVE_2
                      : wide > diveDist3 ? CATCH_DIVE_3
                                         : CATCH_DIVE_1);
    _currentState = &Fielder::CollectBallOnDive;
    return true;
}

void Fielder::CollectBallOnDive() {
    BallScript& ball = TheBall();
    if (DistanceTo(StumpsPosition()) > Distance(ball.Position(), StumpsPosition())) return;

    _currentState = nullptr;
    if (std::abs(ToLocal(ball.Position()).x) <= kDiveReach) return TheBall().StopAndHide();
    isBallCollectionNotPossibleOnDive = true;
    ball.isBallReadyToCollectByFielder = false;
}

void Fielder::moveTowardsBallArc() {
    moveTowardsBall();
    if (currentState == MOVE_TOWARDS_BALL_ARC && AngleOffRun() > 160) setCurrentStateTo(MOVE_TOWARDS_BALL);
}

void Fielder::OnRunInArcAnimOver() {
    if (currentState == MOVE_TOWARDS_BALL_ARC) setCurrentStateTo(MOVE_TOWARDS_BALL);
}

void Fielder::OnRunNormalSpeedOver() {
    if (currentState == MOVE_TOWARDS_BALL) DecideRunState();
}

// He eases off only close to a slow ball.
void Fielder::DecideRunState() {
    const Vec3 ball = TheBall().Position();
    const float slack = OnGround(ball).Length() < 70 ? 10 : 0;
    const bool isBallSlow = OnGround(TheBall().Velocity()).LengthSquared() < RunSpeeedNormal * RunSpeeedNormal + slack;
    const RunKind wanted = isBallSlow && DistanceTo(ball) < 8 ? RunKind::Normal : RunKind::Fast;
    const auto kind = static_cast<RunKind>(Fielder_Animator->GetInteger("FetchBall"));
    if (kind != wanted && (kind == RunKind::Normal || kind == RunKind::Fast)) SetRunState(wanted);
}

void Fielder::waitForBallToComeclose() {
    const ChaseView view = ViewChase();
    NearPointToBall->SetPosition(view.ballOnGround + BallHeading() * view.gap);

    const float distance = DistanceTo(TheBall().Position());
    if (view.ballSpeed <= ballMagnitude && distance > RatioDegrade * kWaitingReach)
        setCurrentStateTo(MOVE_TOWARDS_BALL);
    else if (distance <= RatioDegrade * kGatherReach && TheBall().isBallGrounded)
        ReachBall(true);
}

bool Fielder::IgnoresContacts() const {
    const BallScript& ball = TheBall();
    return TheStriker().isBatsManOut || ball.isBallThrownAtWeeketKeeper || ball.isBallReadyToCollectByFielder ||
           TheMatch().use_Power_VampireBatsMan;
}

void Fielder::OnTriggerEnter(physics::Collider& other) {
    if (other.HasTag(tag::kBall))
        ReachBall(false);
    else if (other.HasTag(tag::kBoundary))
        ReachBoundary();
}

void Fielder::OnCollisionEnter(const physics::Collision& collision) {
    if (collision.collider.HasTag(tag::kBoundary)) PullUpAtRope();
}

void Fielder::ReachBoundary() {
    if (IgnoresContacts()) return;
    isHitToBoundaryLine = true;
    if (TheBall().isHitToBoundaryLine) PullUpAtRope();
}

void Fielder::PullUpAtRope() {
    if (DistanceTo(TheBall().Position()) <= kRopeChaseGap) return;
    setCurrentStateTo(IDLE);
    activate = false;
}

// `bIsCustomTrigger`: he has judged the ball near enough to start on, and it is still on its way to him.
void Fielder::ReachBall(bool bIsCustomTrigger) {
    BallScript& ball = TheBall();
    if (IgnoresContacts()) return;
    if (ball.isBallPassToFielder) {
        TheBall().StopAndHide();
        return setCurrentStateTo(CATCH_SIDE);
    }
    const bool isDead = ball.isBallAtWicketKeeper() || TheUmpire().IsDeciding();
    if (isDead || ball.isHitToBoundaryLine || ball.isCatchDropped) return;

    FollowBallWithCamera();
    if (!bIsCustomTrigger) ball.m_ballRigidbody->SetKinematic(true);
    if (Bowler)
        TheMatch().AIRunDecision = false;
    else
        ball.isFielderWaitingForBall = true;

    // A ball that comes to him after a missed dive is his after all.
    isBallCollectionNotPossibleOnDive = false;
    const bool isAlreadyDown = !Bowler && (currentState == SKID_AND_GRAB_2 || currentState == DIVE_FEET_1);
    if (ball.Position().y > kCatchHeight) {
        setCurrentStateTo(DecideCatchState(ball.Position(), ball.isBallGrounded, false));
        LookAtTowards(ball.node(), true);
    } else if (!isAlreadyDown) {
        DecideThrowState(false);
    }
    if (ball.isBallReadyToCollectByFielder) NearPointToBall->SetPosition(OnGround(ball.Position()));
}

void Fielder::OnBallField() {
    if (currentState == BOUNDARY_SAVE_1) return KnockBallBack(kFlickBackPower);
    if ((currentState != SKID_AND_GRAB_2 && currentState != DIVE_FEET_1) || isBallCollectionNotPossibleOnDive) return;
    // The ball that he has stopped must not be judged to have passed him.
    if (currentState == DIVE_FEET_1) _currentState = nullptr;
    TheBall().StopAndHide();
    ShowBallInHand(true);
}

void Fielder::OnFieldAnimationCompleteEvent() {
    if (currentState == BOUNDARY_SAVE_1) {
        SetParameter("BoundarySave", 0);
        activate = true;
        TheBall().isBallReadyToCollectByFielder = false;
        setCurrentStateTo(MOVE_TOWARDS_BALL);
    } else if (currentState == SKID_AND_GRAB_2 || currentState == DIVE_FEET_1) {
        if (isBallCollectionNotPossibleOnDive)
            GiveUpBall();
        else
            DecideThrowState(false);
    }
}

// He comes up from the slide side-on to the keeper.
void Fielder::OnLookAtEvent() {
    if (currentState != BOUNDARY_SAVE_2) return;
    node().SetRotation(Utility::XLookRotation(node().Position(), OnGround(TheKeeper().node().Position()), kUp));
    const bool isMirrored = Fielder_Animator->GetInteger("BoundarySave") == 3;
    if (isMirrored) node().Rotate({0, 180, 0});
}

}  // namespace wick::game
