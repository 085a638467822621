// The fielder's state machine, and the clip that goes with each state.

#include "match/fielding/fielder.h"

#include <utility>

#include "core/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "match/control/in_game_controller.h"
#include "match/control/umpire.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/fielding/clip_events.h"
#include "match/fielding/fielder_state_data.h"
#include "match/fielding/fielding_rules.h"
#include "match/fielding/footwork.h"
#include "match/fielding/wicket_keeper.h"
#include "presentation/camera_manager.h"

namespace wick::game {
namespace {

using enum FIELDER_STATES;

constexpr float kTurnRate = 2;        // of the way to his target, a second
constexpr float kFacingEnough = 15;   // degrees; ends a turning run
constexpr float kFarTurningRun = 10;  // metres

// The values of "ReadyToField".
constexpr int kCutStance = 1;
constexpr int kInStance = 2;
constexpr int kLeavingStance = 4;

// The states whose clip does not depend on where the ball is.
struct StateClip {
    FIELDER_STATES state;
    const char* parameter;
    int value;
};

// A state may have several rows, and FielderAnimation applies each one that matches, in this
// order. States whose value depends on the ball's side or on chance are finished by the switch
// there.
constexpr StateClip kStateClips[] = {
    {IDLE, "ResetFielder", 1},
    {GET_READY, "ReadyToField", kInStance},
    {MOVE_TOWARDS_BALL, "ResetFielder", 0},
    {WAIT_FOR_BALL_TO_COME_CLOSE, "FetchBall", 0},
    {WAIT_FOR_BALL_TO_COME_CLOSE, "ResetFielder", 1},
    {CATCH_MID, "FielderCatch", 3},
    {CATCH_JUMP, "FielderCatch", 4},
    {CATCH_CHEST, "FielderCatch", 5},
    {CATCH_DROP_1, "FielderCatch", 21},
    {CATCH_DROP_2, "FielderCatch", 22},
    {CATCH_CELEBRATION, "FielderCelebration", 1},
    {BOUNDARY_SAVE_1, "FetchBall", 0},
    {BOUNDARY_SAVE_1, "BoundarySave", 1},
    {PICK_AND_THROW_SHORT, "Throw", 1},
    {PICK_AND_THROW_MEDIUM, "Throw", 2},
    {PICK_AND_THROW_LONG, "Throw", 3},
    {PICK_AND_THROW_UNDERARM, "Throw", 4},
    {PICK_AND_THROW_UNDERARM_INPLACE, "Throw", 5},
    {PICK_AND_THROW_CATCH, "Throw", 6},
    {APPEAL, "FetchBall", 0},
};

// The animator's parameters that are set every step. The fielding side shares one controller, and so the fielders
// share one set of them: their places are looked up once rather than once a fielder, and a step reads them from the
// same few cache lines whichever fielder takes it. A parameter looks its place up again whenever it is used with
// another controller than the one it was found in, and so sharing it stays right whatever controllers they have.
struct StepParameters {
    anim::Parameter resetFielder{"ResetFielder"}, fetchBall{"FetchBall"}, throwBall{"Throw"};
    anim::Parameter readyToField{"ReadyToField"};
};

StepParameters& Parameters() {
    return PerRun<StepParameters>();
}

// The diving stop counts as a take, so it is entered through EnterCatch and not, by the default
// case of EnterState, as a throw.
bool IsTake(FIELDER_STATES state) {
    return IsCatchState(state) || state == DIVE_FEET_1;
}

// In these states OnAnimatorMoveEvent applies the clip's rotation as well as its movement. In the
// others a clip with root motion moves him, but his facing stays with the code.
bool TurnsWithClip(FIELDER_STATES state) {
    return IsDiveCatch(state) || state == BOUNDARY_SAVE_2 || state == SKID_AND_GRAB_1 || state == SKID_AND_GRAB_2 ||
           state == DIVE_FEET_1 || state == MOVE_TOWARDS_BALL_ARC;
}

}  // namespace

Fielder::SharedFlags& Fielder::Shared() {
    return PerRun<SharedFlags>();
}

void Fielder::OnCreate() {
    AddClipEvents(*Fielder_Animator, TheGame().m_FielderStateDataList(), node());
    // The animator's movement is passed on to the fielder, who decides by state how much of it to
    // apply.
    Fielder_Animator->node().Get<AnimEventListener>()->OnAnimatorMoveEvent = [this](Vec3 movement, Quat turn) {
        OnAnimatorMoveEvent(movement, turn);
    };
}

// Each name that a clip table may use must be listed here. DispatchClipEvent queues the method
// instead of calling it at once, so it may run after the state has changed, and a method that
// depends on the state has to check it.
void Fielder::OnAnimEvent(const std::string& name) {
    static constexpr ClipEventMethod<Fielder> kMethods[] = {
        {"OnGetReadyAnimationOver", &Fielder::OnGetReadyAnimationOver},
        {"OnRunNormalSpeedOver", &Fielder::OnRunNormalSpeedOver},
        {"OnRunInArcAnimOver", &Fielder::OnRunInArcAnimOver},
        {"OnBallField", &Fielder::OnBallField},
        {"OnFieldAnimationCompleteEvent", &Fielder::OnFieldAnimationCompleteEvent},
        {"OnLookAtEvent", &Fielder::OnLookAtEvent},
        {"OnBallCaughtInHandEvent", &Fielder::OnBallCaughtInHandEvent},
        {"OnCatchAnimationCompleteEvent", &Fielder::OnCatchAnimationCompleteEvent},
        {"OnCatchDropBallDropEvent", &Fielder::OnCatchDropBallDropEvent},
        {"OnCatchDropBallPickEvent", &Fielder::OnCatchDropBallPickEvent},
        {"OnCatchCelebrationThrowBall", &Fielder::OnCatchCelebrationThrowBall},
        {"OnCatchCelebrationOver", &Fielder::OnCatchCelebrationOver},
        {"OnBallPick", &Fielder::OnBallPick},
        {"OnBallThrow", &Fielder::OnBallThrow},
    };
    DispatchClipEvent(*this, kMethods, name);
}

void Fielder::StartFielder() {
    // Nothing begun for the last ball may act on the next.
    StopAllRoutines();
    CancelAllCalls();
    activate = bFromCatchCoroutine = isCatchNotPossible = false;
    isBallCollectionNotPossibleOnDive = isHitToBoundaryLine = false;
    // These flags belong to the whole side, and each fielder's start clears them. Everyone must
    // therefore be started before anyone is sent after the ball.
    Shared() = {};
    TheBall().isBallReadyToCollectByFielder = TheBall().isBallPickupByFielder = false;

    Spawn();
    // This runs the full entry even for a fielder who is already idle, which clears the animator
    // values left by the last ball.
    setCurrentStateTo(IDLE);
    SetCollidersEnabled(true);
}

void Fielder::Spawn() {
    // A fielder who doubles for the bowler takes over the bowler's position and stays hidden,
    // while the bowler himself is shown.
    if (Bowler) {
        IdlePosition = Bowler->Position();
        Bowler->SetActive(true);
        node().SetActive(false);
    }
    // A zero vector stands for a place not yet recorded. The first start stores where the node
    // stands, and later starts bring him back there.
    if (IdlePosition == Vec3{}) IdlePosition = node().Position();
    node().SetPosition(IdlePosition);
    NearPointToBall->SetPosition(IdlePosition);
    tranTargetLookAt = TheStriker().node();
}

// The order matters: LeaveRun needs the old state, EnterState picks the step method and may turn
// him, and FielderAnimation then reads where the ball lies from his new facing. Setting the same
// state again skips only LeaveRun.
void Fielder::setCurrentStateTo(FIELDER_STATES state) {
    if (state != currentState) LeaveRun(state);
    currentState = state;
    EnterState();
    if (TheMatch().currentState != INGAME_STATES::TOSS_SCREEN) FielderAnimation();
}

// A take goes straight on from whatever run he is in.
void Fielder::LeaveRun(FIELDER_STATES next) {
    if (IsTake(next) || IsCatchDropState(next)) return;
    if (currentState == MOVE_TOWARDS_BALL) {
        SetRunState(RunKind::Normal);
    } else if (currentState == MOVE_TOWARDS_BALL_ARC && next != MOVE_TOWARDS_BALL) {
        // When the straight run follows the arc, FielderAnimation sets both parameters itself, so
        // they are reset here only for other states.
        SetParameter("FetchBall", 0);
        SetParameter("ResetFielder", 1);
    }
}

void Fielder::EnterState() {
    // States that set no step method, such as the catches and the appeal, must not go on running
    // the previous state's, so the pointer is cleared first.
    _currentState = nullptr;
    if (IsTake(currentState)) return EnterCatch();

    switch (currentState) {
        case NONE: return;
        case IDLE:
            _currentState = &Fielder::idle;
            ResetAnimParameters();
            SetRunState(RunKind::Standing);
            return ShowBallInHand(false);
        case GET_READY: _currentState = &Fielder::GetReady; return;
        case WALK: _currentState = &Fielder::walk; return;
        case MOVE_TOWARDS_BALL:
            _currentState = &Fielder::moveTowardsBall;
            tranTargetLookAt = TheBall().node();
            TheBall().isFielderWaitingForBall = false;
            return;
        case MOVE_TOWARDS_BALL_ARC:
            _currentState = &Fielder::moveTowardsBallArc;
            SetParameter("ReadyToField", kCutStance);
            TheBall().isFielderWaitingForBall = false;
            return;
        case WAIT_FOR_BALL_TO_COME_CLOSE:
            _currentState = &Fielder::waitForBallToComeclose;
            tranTargetLookAt = TheBall().node();
            TheBall().isFielderWaitingForBall = true;
            return;
        case CATCH_DROP_1:
        // A fielder who drops the ball keeps his colliders off until StartFielder enables them for
        // the next ball.
        case CATCH_DROP_2: Fielder_Animator->applyRootMotion = true; return SetCollidersEnabled(false);
        case CATCH_CELEBRATION:
            TheMatch().MakeAllFieldersToAppeal(this);
            return TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::STEADY);
        case APPEAL: tranTargetLookAt = TheUmpire().node(); return;
        case BOUNDARY_SAVE_1: return EnterBoundaryStop();
        // Any state without a case lands here, among them BOUNDARY_SAVE_2 and both skids. A new
        // state that does not end in a throw needs its own case.
        default: return EnterThrow();
    }
}

void Fielder::ClaimBall() {
    activate = false;
    Shared().MoveBowlerTowardBall = false;
    TheBall().isBallReadyToCollectByFielder = true;
}

void Fielder::EnterCatch() {
    Shared().MoveBowlerTowardBall = false;
    // A ball that is being passed to him is not claimed again, and the running decision and root
    // motion stay as they were.
    if (TheBall().isBallPassToFielder) return;
    ClaimBall();
    TheMatch().AIRunDecision = false;
    // Dives carry the body along with the clip, so they need root motion; in the other catches he
    // stays where the code has put him.
    Fielder_Animator->applyRootMotion = IsDiveCatch(currentState) || currentState == DIVE_FEET_1;
}

void Fielder::EnterBoundaryStop() {
    ClaimBall();
    TheKeeper().fielder = this;
    Fielder_Animator->applyRootMotion = true;
    TheBall().StopAndHide();
}

// Also the slides and skids, which end in a throw.
void Fielder::EnterThrow() {
    _currentState = &Fielder::PickAndThrow;
    ClaimBall();
    TheKeeper().fielder = this;
    // The instant turn also clears his look target, so TurnForStep does not ease him away from the
    // keeper. It happens before FielderAnimation, so SKID_AND_GRAB_2 judges the ball's side as he
    // faces the keeper.
    LookAtTowards(TheKeeper().node(), true);
    Fielder_Animator->applyRootMotion = true;
    if (currentState == PICK_AND_THROW_UNDERARM || currentState == PICK_AND_THROW_UNDERARM_INPLACE)
        TheBall().StopAndHide();
}

void Fielder::FielderAnimation() {
    for (const StateClip& clip : kStateClips) {
        if (clip.state == currentState) SetParameter(clip.parameter, clip.value);
    }

    const bool isBallOnRight = ToLocal(TheBall().Position()).x > 0;
    // The sign of the cross product's y tells on which side of the ball's path he stands, whatever
    // way he faces. With the ball moving along +z at 10 and him 3 metres towards +x, y is 30, so
    // he is on its right.
    const bool isRightOfItsLine = Cross(TheBall().Velocity(), node().Position() - TheBall().Position()).y > 0;
    // bFromCatchCoroutine swaps the sides. With the ball on his right, CATCH_DIVE_1 plays 7 when
    // the flag is set and 6 when it is not; on his left it is the other way round.
    const int diveSide = isBallOnRight == bFromCatchCoroutine ? 1 : 0;
    switch (currentState) {
        case WALK:
        case MOVE_TOWARDS_BALL: return SetRunState(RunKind::Normal);
        case MOVE_TOWARDS_BALL_ARC: return StartTurningRun();
        case APPEAL: return SetParameter("FielderAppeal", Random::Range(1, 3));
        case CATCH_SIDE: return SetParameter("FielderCatch", isBallOnRight ? 2 : 1);
        case CATCH_DIVE_1: return SetParameter("FielderCatch", 6 + diveSide);
        case CATCH_DIVE_2: return SetParameter("FielderCatch", 8 + diveSide);
        case CATCH_DIVE_3: return SetParameter("FielderCatch", 10 + diveSide);
        case BOUNDARY_SAVE_2: return SetParameter("BoundarySave", isRightOfItsLine ? 2 : 3);
        case SKID_AND_GRAB_1: return SetParameter("BoundarySave", isRightOfItsLine ? 4 : 5);
        case SKID_AND_GRAB_2: return SetParameter("BoundarySave", isBallOnRight ? 7 : 6);
        case DIVE_FEET_1: return SetParameter("BoundarySave", isBallOnRight ? 9 : 8);
        default: return;
    }
}

// The side and distance of the near point choose the run: a point 12 metres off and to his left
// gives TurnLeftFar. A point with no sideways offset needs no turn, so he changes straight to
// MOVE_TOWARDS_BALL from within the arc's own entry; that state only sets a run, so the nesting
// ends there.
void Fielder::StartTurningRun() {
    const Vec3 point = NearPointToBall->Position();
    const float side = ToLocal(point).x;
    const bool isFar = DistanceTo(point) > kFarTurningRun;
    if (side > 0)
        SetRunState(isFar ? RunKind::TurnRightFar : RunKind::TurnRightNear);
    else if (side < 0)
        SetRunState(isFar ? RunKind::TurnLeftFar : RunKind::TurnLeftNear);
    else
        setCurrentStateTo(MOVE_TOWARDS_BALL);
}

// FetchBall is not in this list, because SetRunState owns it and compares its old value. An idle
// entry therefore calls both.
void Fielder::ResetAnimParameters() {
    for (const char* name : {"FielderCatch", "FielderAppeal", "ResetFielder", "Throw", "BoundarySave",
                             "FielderCelebration", "ReadyToField"}) {
        SetParameter(name, 0);
    }
}

void Fielder::SetRunState(RunKind kind) {
    // Kinds that compare above Fast count as turning, so the order of RunKind matters here.
    const bool isTurning = kind > RunKind::Fast;
    // The old value has to be read before the next line overwrites it. Asking again for the same
    // kind leaves the progress of the speed change alone.
    if (Fielder_Animator->GetInteger(Parameters().fetchBall) != ToInt(kind)) RunSpeedLerpPosVal = 0;
    SetParameter(Parameters().fetchBall, ToInt(kind));
    Fielder_Animator->applyRootMotion = isTurning;

    // The previous target is saved before it is replaced, as the start of the change in speed.
    // Standing zeroes all three values, so he stops at once instead of slowing down.
    RunSpeeedTargetFrom = RunSpeeedTarget;
    if (kind == RunKind::Standing)
        RunSpeeed = RunSpeeedTarget = RunSpeeedTargetFrom = 0;
    else if (kind == RunKind::Fast)
        RunSpeeedTarget = RunSpeeedFast;
    else
        RunSpeeedTarget = isTurning ? RunSpeeedNormal / 2 : RunSpeeedNormal;
}

void Fielder::OnFixedStep() {
    // The step method waits for play, but the idle parameters and the turning below are handled on
    // every step.
    if (_currentState && GameStates::currentState() == GAME_STATE::INGAME) (this->*_currentState)();
    // The state is read after the step method has run, so a fielder who has just been sent off
    // does not have his run's parameters overwritten.
    if (currentState == IDLE) {
        StepParameters& parameters = Parameters();
        SetParameter(parameters.resetFielder, 1);
        SetParameter(parameters.fetchBall, 0);
        SetParameter(parameters.throwBall, 0);
    }
    TurnForStep();
}

void Fielder::TurnForStep() {
    constexpr uint32_t kFaces = 1, kEases = 2;
    // Taking the request also clears it, so one request turns him once, either here or in
    // FaceStrikerNow.
    const std::optional<Vec3> striker = std::exchange(strikerToFace, std::nullopt);
    // During the arc the clip turns him, and easing towards a target as well would work against
    // it.
    const bool eases = tranTargetLookAt && currentState != MOVE_TOWARDS_BALL_ARC;
    if (!striker && !eases) return;
    const StepAim aim{.striker = striker.value_or(Vec3{}),
                      .target = eases ? tranTargetLookAt->Position() : Vec3{},
                      .turns = (striker ? kFaces : 0) | (eases ? kEases : 0)};
    stepTurn.Towards(node(), aim, [&] {
        // The snap to the striker comes first, so that any easing starts from the new facing.
        if (striker) Face(node(), *striker);
        if (eases) EaseRoundTo(aim.target);
    });
}

void Fielder::FaceStrikerNow() {
    if (const std::optional<Vec3> striker = std::exchange(strikerToFace, std::nullopt)) Face(node(), *striker);
}

void Fielder::EaseRoundTo(Vec3 target) {
    const Vec3 direction = OnGround(target - node().Position());
    // A target directly above or below him gives no direction to look in.
    if (direction == Vec3{}) return;
    // Each step turns him by a share of the angle that is left, so he slows as he comes round.
    // With a step of 0.02 seconds the share would be 0.04, or 3.6 degrees of the first 90.
    node().SetRotation(Slerp(node().Rotation(), Quat::LookRotation(direction), kTurnRate * kFixedStep));
}

void Fielder::OnAnimatorMoveEvent(Vec3 deltaPos, Quat deltaRotation) {
    if (!Fielder_Animator->applyRootMotion) return;
    node().SetPosition(node().Position() + deltaPos);
    // Multiplying rotations frame after frame lets rounding errors build up, so the product is
    // normalised each time.
    if (TurnsWithClip(currentState)) node().SetRotation((node().Rotation() * deltaRotation).Normalized());
    // Once he is within 15 degrees of the near point the straight run takes over, and its
    // SetRunState switches root motion off.
    if (currentState == MOVE_TOWARDS_BALL_ARC && AngleOffRun() < kFacingEnough) setCurrentStateTo(MOVE_TOWARDS_BALL);
}

void Fielder::GetReady() {
    const bool isStanceOver = Shared().IsAnyoneSent() || TheStriker().isBatsManOut;
    // The test for kInStance lets the leaving value be set once, not again on every step.
    if (isStanceOver && Fielder_Animator->GetInteger(Parameters().readyToField) == kInStance) {
        SetParameter(Parameters().readyToField, kLeavingStance);
    }
    idle();
    // idle may have moved him on to another state, and then the stance is cut short, replacing the
    // leaving value set above.
    if (currentState != GET_READY) SetParameter(Parameters().readyToField, kCutStance);
}

// Asked for every frame while the bowler runs in. Asking a fielder who already stands in his stance would only set
// again what is set, and so he is left as he is.
void Fielder::MakeFielderReady() {
    const bool isInStance = currentState == GET_READY && _currentState == &Fielder::GetReady &&
                            Fielder_Animator->GetInteger(Parameters().readyToField) == kInStance;
    if (!isInStance) setCurrentStateTo(GET_READY);
}

// From the stance he plays the way out, and OnGetReadyAnimationOver makes him idle later;
// otherwise he is idle at once.
void Fielder::GetReadyExit() {
    if (Fielder_Animator->GetInteger("ReadyToField") == kInStance)
        SetParameter("ReadyToField", kLeavingStance);
    else
        setCurrentStateTo(IDLE);
}

void Fielder::OnGetReadyAnimationOver() {
    if (currentState == GET_READY) setCurrentStateTo(IDLE);
    // This must follow the change to IDLE, whose entry sets the parameter to 0. If he has already
    // left for another state, 0 is what he gets.
    SetParameter("ReadyToField", currentState == IDLE ? kCutStance : 0);
}

void Fielder::MakeFielderAppeal() {
    // The straight run sets ResetFielder to 0 and the appeal's own row does not restore it, so it
    // is raised here, while the old state can still be seen.
    if (currentState == MOVE_TOWARDS_BALL || currentState == MOVE_TOWARDS_BALL_ARC) SetParameter("ResetFielder", 1);
    setCurrentStateTo(APPEAL);
}

void Fielder::walk() {
    tranTargetLookAt = TheBall().node();
    MoveTowards(OnGround(TheBall().Position()), walkMovespeed * kFixedStep);
}

void Fielder::LookAtTowards(Node& tranTowards, bool bInstant) {
    if (bInstant)
        LookAtTowardsPosition(tranTowards.Position());
    else
        tranTargetLookAt = tranTowards;
}

void Fielder::LookAtTowardsPosition(Vec3 pos) {
    Face(node(), pos);
    // A target left in place would have TurnForStep ease him away from the position he has just
    // been turned to.
    tranTargetLookAt = nullptr;
}

void Fielder::SetParameter(std::string_view name, int value) {
    Fielder_Animator->SetInteger(name, value);
}

void Fielder::SetParameter(anim::Parameter& parameter, int value) {
    Fielder_Animator->SetInteger(parameter, value);
}

void Fielder::ShowBallInHand(bool shown) {
    TheBall().ShowInHand(*DummyballPosition->Get<render::MeshRenderer>(), shown);
}

void Fielder::SetCollidersEnabled(bool enabled) {
    reachCollider->SetEnabled(enabled);
    _characterController->SetEnabled(enabled);
}

void Fielder::MoveTowards(Vec3 point, float maxStep) {
    // The qualification is needed: inside the class the plain name finds this member and hides the
    // free function.
    node().SetPosition(wick::MoveTowards(node().Position(), point, maxStep));
}

// In his own space a positive x is to his right, which the dives and the turning run rely on.
Vec3 Fielder::ToLocal(Vec3 point) const {
    return node().WorldPose().InverseTransformPoint(point);
}

float Fielder::DistanceTo(Vec3 point) const {
    return Distance(node().Position(), point);
}

float Fielder::AngleOffRun() const {
    return Angle(NearPointToBall->Position() - node().Position(), node().Forward());
}

bool Fielder::IsChosen() const {
    return iPlayerIndex == TheMatch().FielderPlayerIndexAfterSimulation;
}

}  // namespace wick::game
