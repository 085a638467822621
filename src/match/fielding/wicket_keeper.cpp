// The keeper's state machine, and what he does while the ball is elsewhere.

#include "match/fielding/wicket_keeper.h"

#include "core/game_manager.h"
#include "engine/render/mesh_renderer.h"
#include "match/control/umpire.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/fielding/clip_events.h"
#include "match/fielding/fielder.h"
#include "match/fielding/footwork.h"
#include "match/fielding/keeper_rules.h"
#include "match/fielding/wicketkeeper_state_data.h"
#include "presentation/camera_manager.h"
#include "presentation/state_machine_control.h"

namespace wick::game {
namespace {

using enum WICKET_KEEPER_STATES;

constexpr float kSecondsBeforeRunningUp = 0.5f;
// Counted from the start of his run, so a striker in the way is moved about 1.5 seconds after the
// decision began: 0.5 to wait, then 1.
constexpr float kSecondsBeforeStrikerMakesWay = 1;
// At 1.4 flights a second the ball is in the air for 1 / 1.4, or about 0.71 seconds, however far
// off the fielder is.
constexpr float kPassSpeed = 1.4f;  // flights a second
constexpr float kPassHeight = 5;

// The value of "IdleState" for the states that stand on the spot.
std::optional<int> IdleVarietyOf(WICKET_KEEPER_STATES state) {
    switch (state) {
        case IDLE: return 0;
        case IDLE_STAND_ANIM_1: return 1;
        case SIT_TO_STAND: return 2;
        case GET_READY: return 3;
        case GET_READY_THROW: return 4;
        // No value means that SwitchAnimation leaves "IdleState" as it was; it does not fall back
        // to 0.
        default: return std::nullopt;
    }
}

}  // namespace

Ref<WicketKeeper> WicketKeeper::SharedInstance() {
    return FindShared<WicketKeeper>();
}

void WicketKeeper::OnCreate() {
    BallPositionGloveSelected = BallPositionRightGlove;
    AddClipEvents(*Wicket_Keeper_Animator, TheGame().m_WicketkeeperStateDataList(), node());
    // The clip's movement reaches the keeper's own node through this handler alone, and only while
    // applyRootMotion is set. Dives and side hops set it; the three states that share the idle
    // step clear it.
    Wicket_Keeper_Animator->node().Get<AnimEventListener>()->OnAnimatorMoveEvent = [this](Vec3 movement, Quat turn) {
        if (!Wicket_Keeper_Animator->applyRootMotion) return;
        // Normalised because rounding in repeated products would slowly pull the rotation away
        // from unit length.
        node().SetPosition(node().Position() + movement).SetRotation((node().Rotation() * turn).Normalized());
    };
}

void WicketKeeper::OnEnable() {
    Umpire::OnUmpireDecisionComplete().Add(this, [this](UMPIRE_DECISION) { OnUmpireDecisionCompleteEvent(); });
    StateMachineControl::StateMachineEnterCallaback().Add(this, [this](anim::Animator& animator, const auto&, int) {
        // The callback serves other animators too, so the address tells whether it was his that
        // changed state.
        if (&animator == Wicket_Keeper_Animator.Get()) OnAnimatorStateEnter();
    });
}

void WicketKeeper::OnDisable() {
    Umpire::OnUmpireDecisionComplete().Remove(this);
    StateMachineControl::StateMachineEnterCallaback().Remove(this);
}

void WicketKeeper::OnUpdate() {
    // The step is null in states that are moved on by clip events or outside calls alone, such as
    // the catches; nothing is then done per frame.
    if (_currentState && GameStates::currentState() == GAME_STATE::INGAME) (this->*_currentState)();
}

void WicketKeeper::OnAnimEvent(const std::string& name) {
    // The strings must match the names that the clips' events carry, whereas the methods may be
    // renamed freely. OnAnimOver comes through here as well, so the end of a clip is looked up in
    // the same table.
    static constexpr ClipEventMethod<WicketKeeper> kMethods[] = {
        {"OnIdleAnimationComplete", &WicketKeeper::OnIdleAnimationComplete},
        {"OnDiveEntryAnimationComplete", &WicketKeeper::OnDiveEntryAnimationComplete},
        {"StartDiveFlyMovement", &WicketKeeper::StartDiveFlyMovement},
        {"OnDiveFlyAnimationComplete", &WicketKeeper::OnDiveFlyAnimationComplete},
        {"OnBallCaughtInHandEvent", &WicketKeeper::OnBallCaughtInHandEvent},
        {"OnCatchAnimationCompleteEvent", &WicketKeeper::OnCatchAnimationCompleteEvent},
        {"PlayStumpAnimation", &WicketKeeper::PlayStumpAnimation},
        {"ShowUmpireDecisionOnStumping", &WicketKeeper::ShowUmpireDecisionOnStumping},
        {"PickAndThrowBall", &WicketKeeper::PickAndThrowBall},
        {"PickAndThrowAnimationComplete", &WicketKeeper::PickAndThrowAnimationComplete},
        {"StartPassBallToFielder", &WicketKeeper::StartPassBallToFielder},
        {"MakeWicketkeeperAppeal", &WicketKeeper::MakeWicketkeeperAppeal},
    };
    DispatchClipEvent(*this, kMethods, name);
}

void WicketKeeper::StartWicketKeeper() {
    // Nothing begun for the last ball may act on the next.
    StopAllRoutines();
    CancelAllCalls();
    // Going idle first turns root motion off, so that a dive left over from the last ball cannot
    // carry him away from the mark that spawnKeeper then gives him.
    setCurrentStateTo(IDLE);
    spawnKeeper();
    fielder = nullptr;
}

bool WicketKeeper::StandsBack() {
    // To a spinner he stands up whatever the setting says.
    return TheGame().UseNewWKPosition && !TheBowler().IsSpinner();
}

void WicketKeeper::spawnKeeper() {
    const bool standsBack = StandsBack();
    if (TheStriker().IsLeftHanded())
        WKPositionSelected = standsBack ? LeftSidePositionFast : LeftSidePosition;
    else
        WKPositionSelected = standsBack ? RightSidePositionFast : RightSidePosition;
    // Exactly one of the two zones is on, and it must agree with the mark chosen above.
    m_BodyColliderFast->SetActive(standsBack);
    m_BodyColliderSpin->SetActive(!standsBack);

    node().SetPosition(WKPositionSelected->Position()).SetRotation(IdlePosition->Rotation());
    // Until something sets this again, idle cannot send him up to the stumps.
    runFlag = false;
}

// The way into every state. The state is stored before EnterState, which reads it, and the
// animator is told last. Asking for the present state again is not ignored: its entry work is
// repeated.
void WicketKeeper::setCurrentStateTo(WICKET_KEEPER_STATES state) {
    bDiveFlyAnimComplete = false;
    currentState = state;
    EnterState();
    SwitchAnimation(state);
}

void WicketKeeper::EnterState() {
    // The old step is taken out first, so a state that merely returns below has none. CATCH_RIGHT,
    // for example, ends with null, while PASS_BALL_TO_FIELDER and unlisted states reach the
    // default and get the old step back.
    const CurrentState previousWork = std::exchange(_currentState, nullptr);
    if (const KeeperDive* dive = KeeperDiveOf(currentState)) return EnterDiveState(*dive);

    switch (currentState) {
        case IDLE:
        case IDLE_STAND_ANIM_1:
        // Waiting for a throw shares the idle step, whose second branch keeps him facing the
        // thrower.
        case GET_READY_THROW:
            _currentState = &WicketKeeper::idle;
            Wicket_Keeper_Animator->applyRootMotion = false;
            ballIsInView = isUmpireDecisionSet = isPlayingDive = false;
            return;
        case GET_READY: _currentState = &WicketKeeper::getReady; return;
        case RUN_TOWARDS_STUMP:
        case WALK_TOWARDS_STUMP: _currentState = &WicketKeeper::RunTowardsStump; return;
        case SIDE_HOP_RIGHT:
        case SIDE_HOP_LEFT: return EnterSideHop();
        case CATCH_RIGHT: BallPositionGloveSelected = BallPositionRightGlove; return;
        case CATCH_LEFT:
        case CATCH_JUMP:
        case CATCH_FIELDER_BALL:
        case CATCH_FIELDER_BALL_DISPLACED: BallPositionGloveSelected = BallPositionLeftGlove; return;
        case STUMP_RIGHT:
        case STUMP_LEFT:
            Face(node(), StumpsPosition());
            showStumpAnimation = true;
            // A stumping needs the same camera as a pick-up and throw.
            [[fallthrough]];
        case PICK_THROWBALL: return TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::WK_STUMPING_CAMERA);
        case APPEAL: return LookAtTowards(TheUmpire().node());
        case APPEAL_CELEBRATION:
        case APPEAL_DISAPPOINTMENT: return;
        case PASS_BALL_TO_FIELDER:
            TheBall().setNearLobTrajectoryVariables(kPassSpeed, kPassHeight);
            Fielder::Shared() = {};
            // Goes on to the default so that the former step is kept through the pass.
            [[fallthrough]];
        default: _currentState = previousWork;
    }
}

void WicketKeeper::EnterDiveState(const KeeperDive& dive) {
    // Only the entry and the downward flight need work here. Any other clip of the dive just
    // leaves the step null, and root motion stays on from the entry until an idle state is
    // entered.
    if (currentState == dive.entry) {
        isPlayingDive = true;
        BallPositionGloveSelected = dive.toHisRight ? BallPositionRightGlove : BallPositionLeftGlove;
        Wicket_Keeper_Animator->applyRootMotion = true;
    } else if (currentState == dive.flyDown) {
        _currentState = &WicketKeeper::diveFlyDownward;
    }
}

void WicketKeeper::EnterSideHop() {
    _currentState = &WicketKeeper::sideHop;
    Wicket_Keeper_Animator->applyRootMotion = true;
    TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::STEADY);
    if (TheBall().isBallThrownAtWeeketKeeper && fielder) LookAtTowards(fielder->node());
}

void WicketKeeper::SwitchAnimation(WICKET_KEEPER_STATES state) {
    anim::Animator& animator = *Wicket_Keeper_Animator;
    // Set to 1 on going idle and to 0 on a stumping; other states leave it alone, so the value
    // outlasts the stumping clip until he is idle again.
    if (state == IDLE) animator.SetInteger("ResetFromStumping", 1);
    if (state == STUMP_RIGHT || state == STUMP_LEFT) animator.SetInteger("ResetFromStumping", 0);
    animator.SetInteger("WicketKeeperState", KeeperClipNumber(state));
    if (const std::optional<int> variety = IdleVarietyOf(state)) animator.SetInteger("IdleState", *variety);
}

void WicketKeeper::setCurrentStateToAfterIdle(WICKET_KEEPER_STATES state) {
    // A second request is dropped, not queued, and does not even put him back to idle.
    if (delayedState.IsRunning()) return;
    setCurrentStateTo(IDLE);
    delayedState = StartRoutine(EnterAfterIdle(state));
}

Routine WicketKeeper::EnterAfterIdle(WICKET_KEEPER_STATES state) {
    // If both states were set in one frame the animator would see only the second. The loop also
    // holds the request back if something else takes him out of idle meanwhile, until the number
    // is 0 again.
    co_await NextFrame();
    while (Wicket_Keeper_Animator->GetInteger("WicketKeeperState") != 0) co_await NextFrame();
    co_await NextFrame();
    setCurrentStateTo(state);
}

// The order of the branches matters: a loose ball comes before a throw, and a throw before merely
// watching the chase. While a run is being decided the first branch is taken each frame, so he
// does not turn.
void WicketKeeper::idle() {
    const BallScript& ball = TheBall();
    const bool isBallBeingChased = Fielder::Shared().IsAnyoneSent();
    const bool isWicketInPlay = !ball.throwBallOnStump && !ball.ishitToStump;
    if (runFlag && isWicketInPlay && (isBallBeingChased || !TheStriker().insideCrease)) {
        // This is reached every frame, so without the test each frame of the half second would
        // start another decision.
        if (!runDecision.IsRunning()) runDecision = StartRoutine(DecideRunToStumps());
    } else if (ball.isBallThrownAtWeeketKeeper && fielder) {
        LookAtTowards(fielder->node());
        node().SetPosition(OnGround(WKStumpPosition));
    } else if (isBallBeingChased && !ball.isBallAtWicketKeeper()) {
        LookAtTowards(ball.node());
    }
}

Routine WicketKeeper::DecideRunToStumps() {
    co_await Seconds(kSecondsBeforeRunningUp);
    // Cleared before the state is tested, so a decision that comes to nothing is spent too and
    // idle does not begin it again.
    runFlag = false;
    // Half a second has passed, and a take or another call may have moved him to a state that a
    // run must not break.
    if (currentState != IDLE && currentState != IDLE_STAND_ANIM_1) co_return;
    Face(node(), StumpsPosition());
    setCurrentStateTo(RUN_TOWARDS_STUMP);

    co_await Seconds(kSecondsBeforeStrikerMakesWay);
    BatsmanScript& striker = TheStriker();
    // He is standing still and on no run; a striker who is running, or already out, is left as he
    // is.
    const bool isInTheWay = striker.Player->GetInteger("RunningState") == 0 && striker.currentRunIndex == -1;
    if (isInTheWay && !striker.isBatsManOut) striker.setCurrentStateTo(BATSMAN_STATES::WALK_ASIDE);
}

void WicketKeeper::StopAllCoroutineCustom() {
    // Within the first half second this prevents the run but leaves runFlag set, so idle may
    // decide again. Later the run goes on, and only the striker's stepping aside is called off.
    runDecision.Stop();
}

void WicketKeeper::RunTowardsStump() {
    const Vec3 mark = OnGround(StumpPosition->Position());
    const float speed = currentState == WALK_TOWARDS_STUMP ? WalkSpeed : RunSpeed;
    node().SetPosition(MoveTowards(node().Position(), mark, speed * Time::Delta()));
    // The exact comparison relies on MoveTowards ending on the mark and not passing it. In a frame
    // of 1/60 second he covers 0.125 metres running and 0.05 walking.
    if (node().Position() != mark) return;
    LookAtTowards(TheBall().node());
    setCurrentStateTo(GET_READY_THROW);
}

void WicketKeeper::getReady() {
    // The ball has been played or is being fielded, so there is no take to be ready for; idle then
    // decides whether he runs up or watches.
    if (TheBall().isHitToBat || TheBall().isHitToBody || Fielder::Shared().IsAnyoneSent()) setCurrentStateTo(IDLE);
}

void WicketKeeper::OnIdleAnimationComplete() {
    if (currentState == IDLE_STAND_ANIM_1)
        setCurrentStateTo(IDLE);
    else if (currentState == IDLE && Random::Range(0, 10) < 2)
        setCurrentStateTo(IDLE_STAND_ANIM_1);
}

void WicketKeeper::OnUmpireDecisionCompleteEvent() {
    // The decision is announced for every appeal, but it moves him only if he is still appealing.
    if (currentState == APPEAL)
        setCurrentStateTo(TheStriker().isBatsManOut ? APPEAL_CELEBRATION : APPEAL_DISAPPOINTMENT);
}

// These three clips go back to the idle one by themselves.
void WicketKeeper::OnAnimatorStateEnter() {
    if (currentState == APPEAL_CELEBRATION || currentState == APPEAL_DISAPPOINTMENT ||
        currentState == PASS_BALL_TO_FIELDER) {
        setCurrentStateTo(IDLE);
    }
}

void WicketKeeper::LookAtTowards(const Node& target) {
    Face(node(), target.Position());
}

void WicketKeeper::SetBallRendererOff() {
    // Both are hidden, since either glove may have been the one chosen for the take.
    TheBall().ShowInHand(*BallPositionLeftGlove->Get<render::MeshRenderer>(), false);
    TheBall().ShowInHand(*BallPositionRightGlove->Get<render::MeshRenderer>(), false);
}

bool WicketKeeper::IsStumping() const {
    return currentState == STUMP_RIGHT || currentState == STUMP_LEFT;
}

}  // namespace wick::game
