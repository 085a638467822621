/*
 * Moves and turns a character from two sticks that settle its facing through one shared
 * TwinSticks. An aiming push sets MovePlayer, and while that holds Move still shifts the node but
 * leaves its rotation alone. Once the aiming stick is back at zero and the moving stick is pushed,
 * MovePlayer is cleared and the moving stick turns the character again. After release, the stick
 * that set the facing last keeps reapplying its stored angle.
 */
#include "presentation/experiments/twin_sticks.h"

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/base/per_run.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"

namespace wick::game {
namespace {

constexpr float MAX_ANGLE = 360;
constexpr float kFloorHeight = -2.170614f;
constexpr float kAimingDeadZone = 0.3f;
constexpr float kMovingDeadZone = 0.1f;
constexpr float kSpeedPerFrameSecond = 400;

float Dominant(Vec2 stick) {
    // Keeps the sign, and is 0 only when both axes are 0, which RightJoystick takes as released.
    return std::abs(stick.y) < std::abs(stick.x) ? stick.x : stick.y;
}

void StandOnFloor(Node& character) {
    character.SetPosition(character.Position().WithY(kFloorHeight));
}

}  // namespace

TwinSticks& TwinSticks::Shared() {
    return PerRun<TwinSticks>();
}

float AngleFromVector(Vec2 push) {
    float angle = -std::atan2(push.y, push.x) * kRadToDeg;
    if (angle < 0) angle += MAX_ANGLE;
    // Adding 360 to a tiny negative angle can round to exactly 360, which must become 0. A push
    // upwards gives 270, downwards 90.
    return angle >= MAX_ANGLE ? angle - MAX_ANGLE : angle;
}

float RightJoystick::joyStickInput(Vec2 stick) {
    angleinradian1 = AngleFromVector(stick - Vec2{initX, initY});
    return Dominant(stick);
}

void RightJoystick::OnUpdate() {
    TwinSticks& sticks = TwinSticks::Shared();
    rotatePos = joyStickInput(rotateJoystick->Direction());
    // A push above 0 but within the dead zone reaches neither branch, so the shared state stays as
    // it is.
    if (std::abs(rotatePos) > kAimingDeadZone) {
        sticks.MovePlayer = sticks.isRight = true;
        sticks.isMoveAround = false;
        StandOnFloor(node());
        if (const Ref<Node> fire = FindNode("Fire")) fire->Get<render::MeshRenderer>()->SetEnabled(true);
        node().SetLocalEuler(sticks.tempAngle = {0, angleinradian1, 0});
    } else if (rotatePos == 0) {
        if (sticks.rotatevariable)
            sticks.MovePlayer = false;
        else if (sticks.isRight)
            node().SetLocalEuler(sticks.tempAngle);
    }
}

float MoveAround::joyStickInput(Vec2 stick) {
    directionVector = {-stick.y, node().Position().y, stick.x};
    // The angle is renewed only while the first touch moves; otherwise the last one stands.
    if (Input::TouchCount() > 0 && Input::Touches().front().phase == TouchPhase::Moved)
        angleinradian1 = AngleFromVector(stick - Vec2{initX, initY});
    return Dominant(stick);
}

void MoveAround::KeepPlaying(std::string_view clip) {
    anim::ClipPlayer& player = *node().Get<anim::ClipPlayer>();
    if (!player.IsPlaying(clip)) player.Play(clip);
}

void MoveAround::OnUpdate() {
    // The flags are still those of the frame before, as the stick is read further down. After the
    // first update they are opposites, so a single clip is asked for.
    if (!AnimationFlag) KeepPlaying("idle rifle");
    if (!runFlag) KeepPlaying("run");

    TwinSticks& sticks = TwinSticks::Shared();
    const bool pushed = std::abs(joyStickInput(moveJoystick->Direction())) > kMovingDeadZone;
    AnimationFlag = sticks.rotatevariable = pushed;
    runFlag = !pushed;
    if (pushed)
        Move();
    else if (sticks.isMoveAround)
        node().SetLocalEuler(sticks.tempAngle1);
}

void MoveAround::Move() {
    StandOnFloor(node());
    const Vec3 velocity = directionVector.Normalized() * (Time::Delta() * kSpeedPerFrameSecond);
    node().SetPosition(node().Position() + velocity.WithY(0) * Time::Delta());

    TwinSticks& sticks = TwinSticks::Shared();
    if (sticks.MovePlayer) return;
    node().SetLocalEuler(sticks.tempAngle1 = {0, angleinradian1, 0});
    sticks.isMoveAround = true;
    sticks.isRight = false;
}

}  // namespace wick::game
