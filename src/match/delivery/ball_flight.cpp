// The ball from the bowler's hand to the pitch and off it, and the throws that bring it back.

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/bowler_script.h"
#include "match/delivery/scene_tags.h"
#include "match/fielding/fielder.h"
#include "match/fielding/wicket_keeper.h"
#include "match/roles.h"
#include "presentation/cam_manager.h"
#include "presentation/camera_manager.h"
#include "screens/in_game_score.h"

namespace wick::game {
namespace {

// By bowling style.
constexpr std::array kBounceSpeed{1.155f, 1.155f, 1.155f};
constexpr std::array kBounceSpeedToDeepKeeper{2.0f, 1.8f, 1.5f};
constexpr std::array spinOffset{2.0f, 2.5f, 3.0f};  // degrees for each step of the spin direction

constexpr float kBouncePitch = -18;  // degrees; every delivery rises alike, so its length decides its height
constexpr float kPracticeAngle = -80;
constexpr float kTravelScale = 0.25f;
constexpr int kSpeedWithoutControls = 10;
constexpr float kFireBallStride = 0.8f;  // metres a frame
constexpr float kAccuracyMarkerRange = 29.46f;

constexpr float kVampireStoppedSpeed = 0.1f;
constexpr float kVampireSpentSpeed = 0.2f;
constexpr float kVampireRestSeconds = 1;

constexpr float kDefaultCarrySpeed = 0.8f;
constexpr float kCarryArrival = 0.2f;  // metres
constexpr float kGloveReach = 1;

std::size_t BowlingStyle() {
    // Used as an index into the three-entry tables here, whose at() throws for a style outside 0
    // to 2.
    return static_cast<std::size_t>(TheBowler().bowlerType);
}

// With no match around it the ball rises by its length, so that every length can be tried.
float PracticePitch(BALL_LENGTH_TYPES length) {
    const float base = length == BALL_LENGTH_TYPES::BOUNCER ? 10.0f : -10.0f;
    // A higher length value gives a steeper rise: other than for the bouncer, value 1 gives -10 -
    // 80/4 = -30 degrees and value 3 gives -10 - 80/2 = -50.
    return base + kPracticeAngle / static_cast<float>(5 - static_cast<int>(length));
}

void SetZ(Node& node, float z) {
    node.SetPosition(node.Position().WithZ(z));
}

}  // namespace

Ref<BallScript> BallScript::SharedInstance() {
    return FindShared<BallScript>();
}

void BallScript::OnCreate() {
    BounceSpeed = TheGame().UseNewWKPosition ? kBounceSpeedToDeepKeeper : kBounceSpeed;
    SetBallSpeed();

    BallCursor = FindNodeWithTag(tag::kPitchingCursor);
    ballShadow = FindNode(node_name::kBallShadow);
    m_pitchCollider = FindNode(node_name::kPitch)->Get<physics::Collider>();
    m_ballRigidbody = node().Get<physics::Body>();
    m_ballCollider = node().Get<physics::SphereCollider>();
    m_ballRenderer = node().Get<render::MeshRenderer>();

    // The look-ahead works on a copy of the ball's properties and of the ground's shape and
    // material. If the scene has no ground node, the surfaces are left as they were.
    ballToSimulate.sphere = m_ballRigidbody->Properties();
    if (const auto ground = FindNode(node_name::kGround)) {
        const auto turf = ground->Get<physics::Collider>();
        ballToSimulate.surfaces = {{turf->WorldShape(), turf->material}};
    }
}

Ref<Node> BallScript::getBallTransform() const {
    return node();
}

void BallScript::Restart(RoutineHandle& running, Routine routine) {
    // Stopping the old routine first leaves at most one running for each handle.
    running.Stop();
    running = StartRoutine(std::move(routine));
}

Vec3 BallScript::Position() const {
    return node().Position();
}

bool BallScript::IsVisible() const {
    return m_ballRenderer->IsEnabled();
}

void BallScript::ShowInHand(render::MeshRenderer& heldBall, bool shown) {
    // The count moves only when visibility really changes, so repeated calls with the same value
    // do not count a ball twice.
    if (heldBall.IsEnabled() != shown) ballsShownInHand += shown ? 1 : -1;
    heldBall.SetEnabled(shown);
}

void BallScript::setRendererOff() {
    m_ballRenderer->SetEnabled(false);
    ballShadow->Get<render::MeshRenderer>()->SetEnabled(false);
    ballTrail->SetActive(false);
}

void BallScript::setRendererON(bool bTrailActive) {
    m_ballRenderer->SetEnabled(true);
    ballShadow->Get<render::MeshRenderer>()->SetEnabled(true);
    ballTrail->SetActive(bTrailActive);
    // The keeper holds a ball of his own to show; it is hidden here so that two are not seen at
    // once.
    if (const auto keeper = WicketKeeper::SharedInstance()) keeper->SetBallRendererOff();
}

void BallScript::SetBallSpeed() {
    const auto controls = BallIndicatorScript::SharedInstance();
    bowlingSpeed = controls ? controls->GetBowlingspeed() : kSpeedWithoutControls;
}

void BallScript::Release(const Node& releasePoint) {
    Node& ball = node();
    ball.SetActive(true);
    ball.SetPosition(releasePoint.Position());
    // Must follow the move to the release point, since the direction is taken from where the ball
    // stands.
    ball.LookAt(BallCursor->Position());
    // Bounce turns this collider off, so it has to be turned on again for each delivery.
    m_pitchCollider->SetEnabled(true);
    isInAccuracyZone = true;
    useTranslate = kTravelling;
    setRendererON(false);
    // BounceVelocity is built from this speed, so it is read anew for every ball.
    SetBallSpeed();
    SimulateBall();
    // resetBallVariables does not clear this flag, so a diversion off the last ball would
    // otherwise block a wide on this one.
    isBallDivertedOnBodyHit = false;
    Once = false;
    Restart(m_lastResort, EndStuckDelivery());
}

void BallScript::OnUpdate() {
    CountDownCollisionDelay();
    const auto match = InGamecontroller::SharedInstance();
    if (match && isBallReadyToCollectByFielder) match->AIRunDecision = false;
    if (match) ApplyBoosters();

    // Travel does not end its own state; the contact callbacks do that through EndTravel, and
    // Bounce follows on the next update. The shadow comes last so that it matches where the ball
    // ends up in this update.
    if (useTranslate == kTravelling) Travel();
    if (useTranslate == kAboutToBounce) Bounce();
    if (match) GuideFielders();
    MoveShadow();
}

void BallScript::CountDownCollisionDelay() {
    // Strike sets the count to 3, so two updates pass and the third turns collisions on again. At
    // 0 the method returns at once, so this happens once for each shot.
    if (iDetectCollisionDelay < 1 || --iDetectCollisionDelay > 0) return;
    m_ballRigidbody->detectCollisions = true;
    if (!Fielder::Shared().MoveBowlerTowardBall) Fielder::Shared().fieldingActivated = true;
}

void BallScript::ApplyBoosters() {
    if (useTranslate != kFree) return;
    InGamecontroller& match = TheMatch();

    if (match.use_Power_FireBall && FireBallHitPoint) {
        node().SetPosition(MoveTowards(Position(), FireBallHitPoint->Position(), kFireBallStride));
    }

    // Nobody may field a vampire's shot until it has all but stopped.
    const float ballSpeed = Velocity().Length();
    // At a speed of 0.15 the booster ends at once. At 0.05 or standing still, the ball must stay
    // slow for a full second after its bounce, so a brief halt does not end it. Any speed above
    // 0.2 sets the timer back to 0.
    const bool spent = ballSpeed <= kVampireSpentSpeed;
    m_secondsAtRest = spent && m_hasBounced ? m_secondsAtRest + Time::Delta() : 0;
    if ((spent && ballSpeed > kVampireStoppedSpeed) || m_secondsAtRest >= kVampireRestSeconds) {
        match.use_Power_VampireBatsMan = false;
    }
}

void BallScript::Travel() {
    const Vec3 target = BallCursor->Position();
    node().LookAt(target);
    // The ball stops at the cursor if nothing has ended the travel by then. A style speed of 40
    // moves it 40 * 0.25 = 10 metres a second.
    node().SetPosition(
        MoveTowards(Position(), target, transLateSpeed.at(BowlingStyle()) * kTravelScale * Time::Delta()));
    // Lets MoveShadow carry the accuracy marker along until the ball meets bat, body or keeper.
    moveAccuracyBall = true;
}

Quat BallScript::BounceRotation() const {
    const BallIndicatorScript& controls = TheBowlingControls();
    const float pitch = InGamecontroller::SharedInstance() ? kBouncePitch : PracticePitch(controls.ballLenghtType);
    // Spin turns the ball sideways: 2.5 degrees a step with a spin direction of -2 gives a yaw of
    // -5.
    return Quat::Euler(pitch, spinOffset.at(BowlingStyle()) * static_cast<float>(controls.getSpinDirection()), 0);
}

Vec3 BallScript::BounceVelocity() const {
    // At speed 10 and factor 1.155 the ball leaves at 11.55; with the match pitch of -18 degrees
    // and no spin that is about 3.57 upward and 10.98 forward.
    return BounceRotation() * Vec3{0, 0, static_cast<float>(bowlingSpeed) * BounceSpeed.at(BowlingStyle())};
}

void BallScript::Bounce() {
    isHitToBoundaryLine = false;
    isBallGrounded = false;
    m_hasBounced = true;
    // The ball is about to be set down at the cursor, and contact with the pitch would disturb the
    // velocity given to it.
    m_pitchCollider->SetEnabled(false);
    // Leaving kAboutToBounce makes this run once for each delivery.
    useTranslate = kFree;

    const auto match = InGamecontroller::SharedInstance();
    if (match && match->use_Power_FireBall) {
        // A fire ball gets no push here; ApplyBoosters draws it to this point on later updates.
        FireBallHitPoint = FindNode(node_name::kFireBallHitPoint);
    } else {
        node().SetPosition(BallCursor->Position());
        node().SetRotation(BounceRotation());
        // What gravity has added since the travel ended would spoil the keeper's look-ahead.
        setBallVelocitToZero();
        m_ballRigidbody->AddForce(BounceVelocity(), physics::ForceMode::VelocityChange);
    }

    if (!match) return;
    // The keeper is given the position from the simulated ball, not the real one, so he can move
    // before it arrives.
    TheKeeper().setWicketKeeperStateEarly_2(ballToSimulate.motion.position);
    if (const auto hud = InGameScore::instance(); hud && match->isPlayerBatting) hud->EnableRun();
}

void BallScript::GuideFielders() {
    auto& fielding = Fielder::Shared();
    if (!_isBallAtWicketKeeper) {
        if (!fielding.fieldingActivated || isBallThrownAtWeeketKeeper) return;
        TheMatch().ActivateNearFielder(Position(), false);
    } else if (isBallThrownAtWeeketKeeper) {
        const Vec3 glove = TheKeeper().BallPositionGloveSelected->Position();
        // A thrown ball the keeper has taken is drawn onto his glove while it is within a metre of
        // it.
        if (Distance(Position(), glove) < kGloveReach) node().SetPosition(glove);
    }
    // Reached when the fielders are active or the keeper has the ball; in both cases the bowler no
    // longer goes after it.
    fielding.MoveBowlerTowardBall = false;
}

void BallScript::MoveShadow() {
    const Vec3 ball = Position();
    ballShadow->SetPosition(ball.WithY(ballShadow->Position().y));
    if (moveAccuracyBall && Accuracy_Ball) {
        SetZ(*Accuracy_Ball, std::clamp(ball.z, -kAccuracyMarkerRange, kAccuracyMarkerRange));
    }
}

void BallScript::OnFixedStep() {
    const auto match = InGamecontroller::SharedInstance();
    if (!match || match->resetPlayerCalled || !IsVisible()) return;

    if (isBallPassToFielder) {
        LobTrajectory(TheKeeper().NearestFielderToPassBall->node().Position());
    } else if (isBallThrownAtWeeketKeeper) {
        const Vec3 glove = TheKeeper().BallPositionGloveSelected->Position();
        // Once the ball is held this test fails and the carry goes on, which keeps the ball at the
        // glove as the keeper moves.
        if (!_isBallAtWicketKeeper && Distance(Position(), glove) < kCarryArrival) {
            setBallAtWKeeper();
        } else {
            LobTrajectory(glove);
        }
    }
}

void BallScript::LobTrajectory(Vec3 destination) {
    // The start is taken on the first step of a carry and kept until resetBallVariables clears it.
    if (!startPos) {
        startPos = Position();
        lerpPos = 0;
    }
    // Progress depends on time, not distance: at the default speed of 0.8 a carry takes 1 / 0.8 =
    // 1.25 seconds, however far it goes.
    lerpPos = std::clamp(lerpPos + kFixedStep * speed, 0.0f, 1.0f);

    CameraManager& cameras = TheCameras();
    if (Distance(Position(), destination) < kCarryArrival && cameras.cameraType != CAMERA_TYPES::STEADY) {
        cameras.setCurrentCameraTypeTo(CAMERA_TYPES::STEADY);
    }
    CamManager::Instance()->StartAdjusting = true;

    // The lift is zero at both ends and reaches trajectoryHeight halfway.
    const float lift = trajectoryHeight * std::sin(kPi * lerpPos);
    node().SetPosition(Lerp(*startPos, destination, lerpPos) + Vec3{0, lift, 0});
    // Left alone, gravity would build up through a long carry and drag the ball out of the gloves.
    setBallVelocitToZero();
}

void BallScript::setNearLobTrajectoryVariables(float value, float TrajectoryHeight) {
    speed = value;
    trajectoryHeight = TrajectoryHeight;
}

void BallScript::setBallAtWKeeper() {
    moveAccuracyBall = false;
    CancelComputerRun();

    if (isBallThrownAtWeeketKeeper) {
        // Once makes the keeper react to a throw a single time, even if the ball is handed to him
        // again.
        if (!std::exchange(Once, true)) TheKeeper().setWicketKeeperStateFielderThrow();
        SetBallAtWicketKeeper(true);
    } else if (!_isBallAtWicketKeeper) {
        TheKeeper().setWicketKeeperState();
    }
}

void BallScript::SetBallAtWicketKeeper(bool held) {
    _isBallAtWicketKeeper = held;
    // A ball taken straight off the pitch or bat sends the fielders to idle; a throw from one of
    // them does not.
    if (held && !isBallThrownAtWeeketKeeper) TheMatch().ResetFieldersToIdle();
}

void BallScript::CancelComputerRun() {
    // Both steps are needed: a wait left running could set the decision to true again after it was
    // cleared.
    m_computerRun.Stop();
    TheMatch().AIRunDecision = false;
}

void BallScript::setBallVelocitToZero() {
    m_ballRigidbody->SetVelocity(Vec3{});
}

void BallScript::AddForceToBall(float force, Vec3 dir) {
    m_ballRigidbody->AddForce(dir * force, physics::ForceMode::Acceleration);
}

void BallScript::ThrowBallTowards(const Node& transTo, float forceVal) {
    // Normalizing makes the throw equally strong at any distance.
    ThrowBallInDirection((transTo.Position() - Position()).Normalized(), forceVal);
}

void BallScript::ThrowBallInDirection(Vec3 dir, float forceVal) {
    // A kinematic body ignores forces, and MeetFielder leaves the ball in that state.
    m_ballRigidbody->SetKinematic(false);
    m_ballRigidbody->AddForce(dir * forceVal, physics::ForceMode::VelocityChange);
}

void BallScript::resetBallVariables() {
    for (bool* flag :
         {&isBallThrownAtWeeketKeeper, &isActivateBowlerAsFielder, &isBallPassToFielder, &isBallReadyToCollectByFielder,
          &isBallPickupByFielder, &isFielderWaitingForBall, &isCatchDropped, &isCatchTaken, &isBallGrounded,
          &_isBallAtWicketKeeper, &throwBallOnStump, &ishitToStump, &isHitToBat, &isHitToBatEventCalled,
          &isHitToBatExecuted, &isHitToBody, &isWideBall, &Once, &m_hasBounced}) {
        *flag = false;
    }
    // Nothing that the last delivery set going may act on the next.
    StopAllRoutines();

    // Zero stands for no recorded contact, for which TimingOfHit draws a random timing.
    m_BatCollisionFrame = 0;
    shotAccuracyType = SHOT_ACCURACY::NONE;
    shotAccuracyLabel.clear();
    FireBallHitPoint = {};
    // Without this the next carry would begin from where the last one did.
    startPos.reset();
    speed = kDefaultCarrySpeed;
    // Holds the ball still in the bowler's hand and along its travel; EndTravel gives it back to
    // physics.
    m_ballRigidbody->SetKinematic(true);
    m_ballRigidbody->useGravity = true;

    // EndTravel hid the marker, and the player needs it to place the next ball.
    ShowCursorMarker(true);
    Fielder::Shared().fieldingActivated = false;
    if (Accuracy_Ball) SetZ(*Accuracy_Ball, -kAccuracyMarkerRange);
    if (const auto bowler = BowlerScript::SharedInstance()) node().SetPosition(bowler->BallReleasePosition->Position());
    setRendererOff();
    if (const auto rig = CamManager::Instance()) {
        rig->ActivateBallFollowinCamera = false;
        rig->StartAdjusting = false;
    }
}

void BallScript::ShowCursorMarker(bool shown) {
    BallCursor->Child(0).Get<render::MeshRenderer>()->SetEnabled(shown);
}

}  // namespace wick::game
