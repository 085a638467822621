#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/look_ahead.h"
#include "engine/scene/component.h"
#include "match/control/umpire_decision.h"
#include "match/delivery/batsman_states.h"

namespace wick::render {
class MeshRenderer;
}

namespace wick::game {

class Fielder;

// The match ball. It is carried in a straight line from the bowler's hand to the pitching cursor, leaves the pitch
// under physics, and is carried again when it is thrown in. Its flags tell everybody else what has happened to it.
class BallScript : public Component, public physics::ContactListener {
public:
    // The values of `useTranslate`.
    static constexpr int kFree = -1;  // idle, or flying under physics
    static constexpr int kAboutToBounce = 0;
    static constexpr int kTravelling = 1;

    static Ref<BallScript> SharedInstance();

    // The delivery and the throws: ball_flight.cpp.
    Ref<Node> getBallTransform() const;
    Vec3 Position() const;
    Vec3 Velocity() const { return m_ballRigidbody->Velocity(); }
    bool IsVisible() const;
    void Release(const Node& releasePoint);
    void SetBallSpeed();
    void resetBallVariables();
    void ShowCursorMarker(bool shown);
    void setRendererOff();
    void setRendererON(bool bTrailActive);
    void setBallVelocitToZero();
    void StopAndHide();
    void AddForceToBall(float force, Vec3 dir);
    void ThrowBallTowards(const Node& transTo, float forceVal);
    void ThrowBallInDirection(Vec3 dir, float forceVal);
    void setNearLobTrajectoryVariables(float value, float TrajectoryHeight);
    void setBallAtWKeeper();
    // The ball drawn in a fielder's or the keeper's hand is shown and hidden here alone, so that the count of those
    // shown is right: while it is 0, looking for the hand that holds the ball need not look through them all.
    void ShowInHand(render::MeshRenderer& heldBall, bool shown);
    int BallsShownInHand() const { return ballsShownInHand; }
    bool isBallAtWicketKeeper() const { return _isBallAtWicketKeeper; }
    // Taking anything but a throw also sends the fielders back to idle.
    void SetBallAtWicketKeeper(bool held);

    // What the ball runs into, and how a delivery ends: ball_contacts.cpp and ball_outcomes.cpp.
    void OnTriggerEnter(physics::Collider& zone) override;
    void OnTriggerExit(physics::Collider& zone) override;
    void OnCollisionEnter(const physics::Collision& collision) override;
    // The over counts a ball from its release, and the striker from its pitching: when the match is left in between,
    // the ball is taken as pitched, so that the two agree when it is resumed.
    void PitchForLeaving();
    void OnCollisionStay(const physics::Collision& collision) override;
    void StartBowlerRetrunBackCoroutine(float sec);

    // The bat: ball_hit.cpp.
    void OnBatHit();
    void setShortPercentForNormalMode();
    void setShotAccuracyType();

    // Looking ahead: ball_look_ahead.cpp.
    void SimulateBall();
    Vec3 SimulateBallOnBatHit();
    void SimulateBallPositionDelayed();
    void SimulateBallPosition();
    Ref<Fielder> ActivateNearFielderOnSimulation(Vec3 targetPos, int iFramesSimulated);

    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedStep() override;

    // Given by the scene.
    Ref<Node> ballTrail;
    Ref<Node> Accuracy_Ball;                          // follows the ball along the pitch until a shot is chosen
    std::vector<Ref<Node>> shotAccuracyTypes;         // by SHOT_ACCURACY
    std::array<float, 3> transLateSpeed{25, 25, 25};  // by bowling style; four times the metres a second
    Vec2 Range_Loft;                                  // the random base of a shot's power
    Vec2 Range_Normal;
    float powerMultiplier = 1.15f;     // for a shot that is not lofted
    int PowerToHit = 0;                // of the vampire batsman's body
    float WKDiveAnimDleaySpin = 0.1f;  // seconds from the release to the keeper's first move
    float WKDiveAnimDleayFast = 0.5f;

    // Found when the ball is created.
    Ref<Node> BallCursor;  // where the delivery pitches
    Ref<physics::Body> m_ballRigidbody;
    Ref<physics::SphereCollider> m_ballCollider;

    // The delivery.
    int useTranslate = kFree;
    int bowlingSpeed = 0;
    bool isInAccuracyZone = false;
    bool moveAccuracyBall = false;
    bool isWideBall = false;
    bool ishitToStump = false;
    bool isHitToBody = false;
    bool isBallDivertedOnBodyHit = false;

    // The shot.
    bool isHitToBat = false;             // the bat or a glove has touched the ball
    bool isHitToBatEventCalled = false;  // the stroke has reached its hit frame
    bool isHitToBatExecuted = false;     // and sent the ball on its way
    bool isUsedBatPos = false;           // the ball is to be moved onto the bat at the hit
    int m_BatCollisionFrame = 0;         // of the shot's clip
    float ShotPowerDecrease = 0;
    float shotPowerPercent = 0;
    float power = 0;
    SHOT_ACCURACY shotAccuracyType = SHOT_ACCURACY::NONE;
    std::string shotAccuracyLabel;

    // The field.
    bool isBallGrounded = false;  // since it pitched or was struck
    bool isHitToBoundaryLine = false;
    bool isActivateBowlerAsFielder = false;
    bool isFielderWaitingForBall = false;
    bool isBallReadyToCollectByFielder = false;
    bool isBallPickupByFielder = false;
    bool isCatchDropped = false;
    bool isCatchTaken = false;  // a catch that gives the striker out is in a fielder's hands: the ball is dead
    bool isBallThrownAtWeeketKeeper = false;
    bool isBallPassToFielder = false;
    bool throwBallOnStump = false;
    int ballsShownInHand = 0;  // of the fielders' and the keeper's, which start hidden

    // A carry lasts 1 / speed seconds.
    float speed = 1;
    float trajectoryHeight = 10;

private:
    void Restart(RoutineHandle& running, Routine routine);
    void Travel();
    void Bounce();
    Quat BounceRotation() const;
    Vec3 BounceVelocity() const;
    void CountDownCollisionDelay();
    void ApplyBoosters();
    void GuideFielders();
    void MoveShadow();
    void LobTrajectory(Vec3 destination);
    void CancelComputerRun();

    void Pitch();
    void EndTravel();
    void EnterAccuracyZone();
    void JudgeWide(const physics::Collider& zone);
    void MeetBat();
    void MeetBody(const physics::Collision& collision);
    void FirstBodyContact(const physics::Collider& part);
    void MeetFielder();
    void MeetKeeper();
    void LeaveKeeper();
    void EnterDeadZone();
    void LeaveDeadZone();
    void LeaveCameraDeadZone();
    void LeaveCameraBoundary();

    void LetBatsmenRun();
    bool IsLoose() const;
    Routine ComputerRunDelay();
    Routine FollowCameraDelay();
    Routine BowlerAsFielder();

    void HitStumps();
    void BreakWicket();
    void BookBowled();
    void CrossRope();
    Routine waitForBallToGround_Four();
    Routine waitForBallToGround_Six();
    Routine BowlerReturnBack(float sec);
    Routine EndStuckDelivery();
    void EndAtBoundary(UMPIRE_DECISION decision);
    void CloseDelivery();

    void PlaceOnBat();
    void ShowTiming() const;
    void Strike();
    void VampireStrike();

    void LookAheadToKeeper(int mostSteps);
    Routine SimulateAfterDelay();

    Ref<Node> ballShadow;
    Ref<Node> FireBallHitPoint;  // set from a fire ball's bounce to the next reset
    Ref<render::MeshRenderer> m_ballRenderer;
    Ref<physics::Collider> m_pitchCollider;
    physics::LookAhead ballToSimulate;

    std::array<float, 3> BounceSpeed{};  // by bowling style, times `bowlingSpeed`
    int iDetectCollisionDelay = 0;       // frames
    bool _isBallAtWicketKeeper = false;
    bool Once = false;  // the keeper has begun to take this delivery's throw
    bool m_hasBounced = false;
    float m_secondsAtRest = 0;
    std::optional<Vec3> startPos;  // of the delivery's carry
    float lerpPos = 0;

    RoutineHandle m_endOfDelivery;
    RoutineHandle m_lastResort;
    RoutineHandle m_followCamera;
    RoutineHandle m_computerRun;
    RoutineHandle m_fielderLookAhead;
};

}  // namespace wick::game
