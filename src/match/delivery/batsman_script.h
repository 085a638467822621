#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_enums.h"
#include "core/player_details.h"
#include "engine/animation/controller.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "match/control/umpire_decision.h"
#include "match/delivery/anim_event_listener.h"
#include "match/delivery/batsman_states.h"

namespace wick::anim {
class Animator;
}
namespace wick::physics {
class BoxCollider;
class CapsuleCollider;
}  // namespace wick::physics
namespace wick::ui {
class Joystick;
class Text;
}  // namespace wick::ui

namespace wick::game {

class SwipeControl;
struct Shot;

// The batsman on strike: he walks in, waits for the ball, plays a shot, runs, and walks off. Each side has one, and
// only the batting side's is active. He stays at the keeper's end; a change of strike swaps the two records.
class BatsmanScript : public Component, public physics::ContactListener, public AnimEventReceiver {
public:
    static constexpr float kBodyDrop = 0.031f;  // metres that his body hangs below his node

    static Ref<BatsmanScript> SharedInstance();

    // The state machine: batsman_script.cpp.
    void StartBatsMan();
    void setCurrentStateTo(BATSMAN_STATES state);
    void setCurrentStateAfter();  // enters TempState, if a shot is queued
    Routine setCurrentStateAfter(BATSMAN_STATES state, float sec);
    void SetBatsmanColliderEnable(bool bActive);
    bool IsBatsmanExitState() const;
    bool IsBatsmanEntryState() const;
    bool IsInIdlePose() const;
    bool IsWaitingForBall() const { return _currentState == &BatsmanScript::idle; }

    // Who is batting, and his walks on and off: batsman_innings.cpp.
    void setBatsManDetailsObject();
    void setOutStatus();
    void setBatsManType(ePlayingStyle type);
    void StrikeChange();
    void PlayNextEntranceAnim();
    void StopBatsmanEntranceAnimations();
    void SetBatsmanExitStateDelayed();
    bool IsLeftHanded() const { return batsManType == ePlayingStyle::LEFT_HAND; }

    // Clips and their events: batsman_clips.cpp.
    void InitAnimEvents();
    void SetBatmansAnimation(std::string_view ClipName);
    void ResetParameters();
    void OnAnimEvent(const std::string& name) override;
    void OnAnimOver(const std::string& name) override;

    // Shots: batsman_shots.cpp.
    void loadShotColliders();
    void enableShotCollider(BATSMAN_STATES state);
    void disableShotColliders();
    void disableShotCollidersOnIdle();
    bool IsShotColliderEnabled() const;
    void EnableShotColliderEvent();
    void DisableShotColliderEvent();
    void SetColliderActive();
    void setopponentStateAI();
    void DelayCallAiShot();
    void setopponentState();
    void setAIAccuracyMode();

    // Running: batsman_running.cpp.
    void OnTriggerEnter(physics::Collider& zone) override;
    void RunComplete();
    void BookRunsTaken(int runs) const;  // a negative number takes them back
    // None when the batsmen have run nothing, or have run for the bat.
    std::optional<UMPIRE_DECISION> ByesToSignal() const;
    void CancelRunAnimComplete();
    void creaseDeley() { insideCrease = false; }

    // The player's controls: batsman_controls.cpp.
    void BatsManOnGUI();
    void SwipeHandler();
    void joystickHandler();
    void ArcadeModeControls(BATSMAN_STATES state);
    void BottomLeftButton() { ArcadeModeControls(BATSMAN_STATES::LEG_GLANCE); }
    void BottomRightButton() { ArcadeModeControls(BATSMAN_STATES::LATE_CUT); }
    void StraightShot() { ArcadeModeControls(BATSMAN_STATES::STRAIGHT_DRIVE); }
    void BattingPosLeftBtnClick() { SideStep(-1); }
    void BattingPosRightBtnClick() { SideStep(1); }
    void SlidePlayerHere();
    void CentreJoystick();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFixedStep() override;

    // The figure, given by the scene.
    Ref<Node> PlayerBody;
    Ref<anim::Animator> Player;
    anim::ControllerRef LeftController;
    anim::ControllerRef RightController;
    Ref<Node> Bat_L;
    Ref<Node> Bat_R;
    Ref<Node> ElbowGaurd_L;
    Ref<Node> ElbowGaurd_R;
    Ref<Node> PosToHit_L;  // where the bat meets the ball
    Ref<Node> PosToHit_R;

    // His surroundings and his tuning, given by the scene.
    Ref<Node> ColliderParent;  // of the shots' colliders; mirrored for a left-hander
    Ref<Node> WideCollider;
    Ref<Node> CreaseLineAtWK;  // the triggers of each end, active while he runs to it
    Ref<Node> CreaseLineAtUmpire;
    Ref<Node> tempSphere;
    Ref<ui::Joystick> Shotjoystick;
    Ref<ui::Text> HelperT;
    Vec2 PosOffset;           // the range over which the computer shifts its stance sideways
    float OffsetToShot = 0;   // metres of the ball's path before the bat at which the stroke begins
    float minForceToHit = 0;  // of the joystick
    float sideStepsspeed = 0.3f;
    int tempX = 60;           // how far the front view's shot buttons are raised
    bool ForTesting = false;  // every shot plays the clip of TestState
    BATSMAN_STATES TestState = BATSMAN_STATES::NONE;

    BATSMAN_STATES currentState = BATSMAN_STATES::NONE;
    BATSMAN_STATES prevState = BATSMAN_STATES::NONE;
    BATSMAN_STATES TempState = BATSMAN_STATES::NONE;
    std::vector<BATSMAN_STATES> EntranceAnimPlayedList;

    PlayerRecord BatsmanObject;
    PlayerRecord RunnerObject;
    ePlayingStyle batsManType = ePlayingStyle::RIGHT_HAND;
    Ref<Node> batsManIdlePos;
    bool isBatsManOut = false;
    bool isStrikeChanged = false;  // takes effect when he next stands idle

    // The shot.
    Vec3 shotDirection;
    Ref<Node> pos;  // where the ball is put at the hit: with the newer bat collision
    Vec3 TempPos;   // and with the older
    int CurrenShotDirection = 0;
    bool isEnableSwipeHandler = false;
    bool isShotButtonVisible = false;
    bool isJoystickShotPlayed = false;
    bool isBattingPos = false;  // the player may shift his stance
    bool isAIShotColliderEnable = false;

    // The runs.
    int RunningRuns = 0;       // completed on this delivery
    int currentRunIndex = -1;  // the crease point that he runs to; -1 before the first run
    bool insideCrease = true;
    bool isBatsmanAtKeeperEnd = false;
    bool isBatsmanAtCreaseEndLine = false;  // he has stopped and can set off again
    bool runCancel = false;                 // he has turned back and not yet regained his ground

private:
    using CurrentState = void (BatsmanScript::*)();

    // He stands side-on, and his body is turned back so that its clips face the bowler.
    static constexpr Vec3 kStanceAngles{0, 270, 0};
    static constexpr Vec3 kStanceBodyAngles{0, -90, 0};

    void EnterState();
    void EnterStance();
    void EnterIdleStand();
    void FaceBowler();
    SwipeControl& Swipe();

    void StartWalkIn();
    void EnterWalkIn();
    void PlayNextEntranceAnimAfter(float seconds);
    void EnterDisappointment();
    void EnterWalkOff();
    void EnterGround();
    void dissapointMent();
    void ExitGround();
    void MoveForward(float metresPerSecond);

    void EnterShot(const Shot& shot);
    void QueueShot();
    Vec3 ChooseShotDirection();
    void PlayShot();
    void SetShotspeed();
    void skipShot();
    Ref<physics::BoxCollider> ShotCollider(BATSMAN_STATES state) const;

    void EnterRun();
    void EnterCreaseBat();
    void EnterCancelRun();
    void EnterRunnerStand();
    void EnterWalkAside();
    void CrossCreaseLine(bool atKeeperEnd);
    void HideCreaseLines();
    void run();
    void creaseBatAction();
    void cancelRun() {}
    void runnerStand() {}
    void WalkAside();

    void idle();
    void DrawJoystickButtons();
    void DrawShotButtons();
    void SideStep(float toScreenRight);
    void ShiftStance(float metres);

    CurrentState _currentState = nullptr;
    std::shared_ptr<SwipeControl> objSwipe;
    Ref<Node> BallCursor;
    std::map<BATSMAN_STATES, Ref<physics::BoxCollider>> shotColliders;
    std::vector<Ref<physics::Collider>> PlayerBodyColliders;

    bool queuesReverseShot = false;  // the state just entered is a shot
    bool isAdjustPosition = false;
    Vec3 startPoint;  // of the ball, when the shot was queued
    float dist = 0;   // from there to the shot's collider
    Vec2 Pp;          // where the sliding finger was a frame ago
};

// One of the three exercises that a batsman does as he walks in.
BATSMAN_STATES DrawEntranceFlourish();

}  // namespace wick::game
