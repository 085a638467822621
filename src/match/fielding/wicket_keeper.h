#pragma once

#include <string>

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "match/delivery/anim_event_listener.h"
#include "match/fielding/wicket_keeper_states.h"

namespace wick::anim {
class Animator;
}

namespace wick::game {

class Fielder;
struct KeeperDive;

// The wicket-keeper. Every ball that does not reach the rope, bowl the striker or get caught ends in his gloves, and
// what he does then closes the delivery.
class WicketKeeper : public Component, public AnimEventReceiver {
public:
    static Ref<WicketKeeper> SharedInstance();

    // The state machine: wicket_keeper.cpp.
    void Init(int index) { iPlayerIndex = index; }
    void StartWicketKeeper();
    void spawnKeeper();
    void setCurrentStateTo(WICKET_KEEPER_STATES state);
    // Passes through the idle clip first. Ignored while an earlier request is waiting.
    void setCurrentStateToAfterIdle(WICKET_KEEPER_STATES state);
    void SwitchAnimation(WICKET_KEEPER_STATES state);
    void LookAtTowards(const Node& target);
    void StopAllCoroutineCustom();  // calls off a run to the stumps that he has not begun
    void SetBallRendererOff();
    bool IsStumping() const;
    static bool StandsBack();  // to this bowler
    void OnAnimEvent(const std::string& name) override;
    void OnAnimOver(const std::string& name) override { OnAnimEvent(name); }

    // Takes and dives: keeper_takes.cpp. `ball` is where the delivery will pass him.
    void setWicketKeeperStateEarly_1(Vec3 ball);
    void setWicketKeeperStateEarly_2(Vec3 ball);
    void setWicketKeeperState();
    void setWicketKeeperStateFielderThrow();

    // Throws, stumpings and run-outs: keeper_outcomes.cpp.
    void SetSelectedStumpingPosition(Fielder& thrower);
    void StartThrowCollectionAnimation();
    void PlayStumpAnimationOnThrowHit();

    // Given by the scene. "Right" marks are for a right-handed striker, "Fast" ones stand back.
    Ref<anim::Animator> Wicket_Keeper_Animator;
    Ref<Node> IdlePosition;  // gives his facing
    Ref<Node> RightSidePosition;
    Ref<Node> LeftSidePosition;
    Ref<Node> RightSidePositionFast;
    Ref<Node> LeftSidePositionFast;
    Ref<Node> StumpPosition;          // where he waits for a throw
    Ref<Node> BallPositionLeftGlove;  // the balls drawn in his gloves
    Ref<Node> BallPositionRightGlove;
    Ref<Node> m_BodyColliderSpin;  // the zones in which he goes for the ball, standing up and standing back
    Ref<Node> m_BodyColliderFast;

    // Tuning.
    float bowlerReturnBackDelay = 1;  // seconds from a dead ball to the next
    float bowlerReturnBackDelayBallPass = 3.5f;
    float yOffJumpCatch = 3;  // metres; he jumps for a higher ball
    float RunSpeed = 7.5f;    // metres a second
    float WalkSpeed = 3;

    WICKET_KEEPER_STATES currentState = WICKET_KEEPER_STATES::IDLE;
    int iPlayerIndex = 0;  // in the fielding side's squad
    Ref<Node> WKPositionSelected;
    Ref<Node> BallPositionGloveSelected;
    Ref<Fielder> fielder;  // whose throw he is taking
    Ref<Fielder> NearestFielderToPassBall;
    bool runFlag = true;  // the ball is loose, and he may come up to the stumps
    bool isOut = false;   // the wicket that he has just broken was in time

private:
    using CurrentState = void (WicketKeeper::*)();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void EnterState();
    void EnterDiveState(const KeeperDive& dive);
    void EnterSideHop();
    void idle();
    void getReady();
    void RunTowardsStump();
    void OnIdleAnimationComplete();
    void OnUmpireDecisionCompleteEvent();
    void OnAnimatorStateEnter();

    Routine DecideRunToStumps();
    Routine EnterAfterIdle(WICKET_KEEPER_STATES state);

    void StartDive(Vec3 ball);
    void sideHop();
    void diveFly();
    void diveFlyDownward();
    void MoveThroughDive(float share, float feetLift);
    WICKET_KEEPER_STATES TakeOnSideOf(Vec3 ball) const;
    void OnDiveEntryAnimationComplete();
    void StartDiveFlyMovement();
    void OnDiveFlyAnimationComplete();
    void OnBallCaughtInHandEvent();
    void OnCatchAnimationCompleteEvent();

    void OnCatchAnimationComplete();
    void SettleTake();
    void ApplyOutRule();
    void BookRunOut();
    void PickAndThrowBall();
    void PickAndThrowAnimationComplete();
    void PlayStumpAnimation();
    void ShowUmpireDecisionOnStumping();
    void StartPassBallToFielder();
    void MakeWicketkeeperAppeal();
    Routine GiveUpMissedThrow();
    Routine CollectThrow();

    CurrentState _currentState = nullptr;
    Vec3 WKStumpPosition;  // where he takes a throw
    Vec3 targetBallPosition;
    Vec3 targetBallPositionRelative;  // where a dive must carry his feet for the glove to meet the ball
    Vec3 targetWKPosition;
    float lerpPosDive = 0;  // up to 1 in the flight, and on to 2 in the fall
    bool ballIsInView = false;
    bool isPlayingDive = false;
    bool bDiveFlyAnimComplete = false;
    bool isUmpireDecisionSet = false;
    bool showStumpAnimation = false;

    RoutineHandle runDecision;
    RoutineHandle delayedState;
    RoutineHandle throwCollection;
    RoutineHandle throwAtStumps;
};

}  // namespace wick::game
