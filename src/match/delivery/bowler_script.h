#pragma once

#include <array>
#include <vector>

#include "core/game_enums.h"
#include "core/player_details.h"
#include "engine/animation/clip.h"
#include "engine/scene/component.h"
#include "match/delivery/bowler_states.h"

namespace wick::anim {
class Animator;
class ClipPlayer;
}  // namespace wick::anim
namespace wick::render {
class MeshRenderer;
}

namespace wick::game {

class Fielder;

// The bowler, from his mark to the release. After his follow-through `fielderBow` takes his place.
class BowlerScript : public Component {
public:
    static constexpr float kSpinTimeToThrow = 1.68f;  // seconds from THROWBALL to the release

    static Ref<BowlerScript> SharedInstance();

    void StartBowler();
    void setCurrentStateTo(BOWLER_STATES state);
    // Installs the bowler of a new over.
    void SetBowlerDetailsObject();
    void SetBowlerType(eBowlingStyle style);
    void SetBowlerPosition();
    void SpawnBowler();
    void SetMeshRenderActive(bool shown);
    void BowlerAnimation(int value);
    bool IsSpinner() const { return bowlerType == eBowlingStyle::SPIN; }

    void OnCreate() override;
    void OnUpdate() override;

    // Given by the scene. Each pair is for the left side and then the right.
    Ref<anim::Animator> Bowler_Animator;
    Ref<anim::ClipPlayer> animation_Parent;      // plays the run-up, which moves this node and announces THROWBALL
    std::array<anim::ClipRef, 4> animationClip;  // run-ups: pace left, spin left, pace right, spin right
    Ref<render::MeshRenderer> BallInHand;
    std::vector<Ref<render::MeshRenderer>> SkinMeshRenderer;
    std::array<Ref<Node>, 2> Fast_BowlerPos;  // the marks
    std::array<Ref<Node>, 2> Spin_BowlerPos;
    std::array<Ref<Node>, 2> SpinPos;  // the release points, of every style
    Ref<Node> ReturnBackLeftPosition;
    Ref<Node> ReturnBackRightPosition;
    Ref<Fielder> fielderBow;
    float TimeToThrow = 0;  // seconds from THROWBALL to a pace bowler's release
    bool Test = false;      // always uses the left side's run-up

    BOWLER_STATES currentState = BOWLER_STATES::IDLE;
    eBowlingStyle bowlerType = eBowlingStyle::FAST;
    PlayerRecord BowlerObject;
    int bowlerRunsAtStartOfOver = 0;
    Ref<Node> BallReleasePosition;
    bool releaseBall = false;  // he is in his delivery stride and the ball is not out yet

private:
    using CurrentState = void (BowlerScript::*)();

    static std::size_t Side();
    void EnterIdle();
    void EnterRunUp();
    void EnterRunCycle();
    void EnterThrow();
    void EnterFielder();
    const Node& ReturnBackPosition() const;

    void idleToRunPose();
    void throwBall();
    void bodySettlement();
    void walkCycle();
    void fielder();

    Routine waitToThrowBall(float sec);
    void CreateBall();
    void BookDelivery();
    void DelayBowlerToFielder();

    CurrentState _currentState = nullptr;
    bool ThrowBall = false;  // the wait for the release is over
};

}  // namespace wick::game
