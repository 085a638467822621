/*
 * Moves a ball in two separate ways. Each frame turns the node towards the ball and carries the
 * ball a step along an arch to the target, while ballThrow gives its body a single velocity aimed
 * at the player, with the angle based on ElevationAngle and the speed on BallisticVel.
 */
#include "presentation/experiments/throw_ball.h"

#include <cmath>

#include "engine/physics/body.h"
#include "engine/scene/time.h"

namespace wick::game {
namespace {

constexpr float kTurnRate = 4;
constexpr float kLoft = 15;  // degrees above the line to the target
constexpr float kFlattestThrow = 10;
constexpr float kSteepestThrow = 85;

}  // namespace

void ThrowBall::OnUpdate() {
    const Quat towardsBall = Quat::LookRotation(ballToThrow->Position() - node().Position());
    node().SetRotation(Slerp(node().Rotation(), towardsBall, kTurnRate * Time::Delta()));
    LobTrajectory(*ballToThrow, target->Position());
}

void ThrowBall::LobTrajectory(Node& ball, Vec3 destination) {
    if (startPos == Vec3{}) startPos = ball.Position();
    lerpPos = Clamp01(lerpPos + Time::Delta() * speed);
    // The sine is 0 at both ends and 1 halfway, so a height of 10 lifts the ball 10 above the
    // middle of the line.
    ball.SetPosition(Lerp(startPos, destination, lerpPos) + kUp * (trajectoryHeight * std::sin(kPi * lerpPos)));
}

void ThrowBall::ballThrow() {
    if (ballCounter) return;
    physics::Body& body = *ballToThrow->Get<physics::Body>();
    const Vec3 toPlayer = player->Position() - ballToThrow->Position();
    // A level player gives 0 + 15 = 15 degrees; one 20 degrees below gives -5, raised to 10. The
    // limits keep clear of 0 and 90, where the sine in BallisticVel's divisor vanishes.
    const float angle = Clamp(ElevationAngle(toPlayer) + kLoft, kFlattestThrow, kSteepestThrow);
    body.SetVelocity(BallisticVel(toPlayer, angle, body.gravity));
    ballCounter = true;
}

float ThrowBall::ElevationAngle(Vec3 toTarget) {
    const float angle = Angle(toTarget, toTarget.WithY(0));
    return toTarget.y < 0 ? -angle : angle;
}

Vec3 ThrowBall::BallisticVel(Vec3 toTarget, float degrees, float gravity) {
    const float angle = degrees * kDegToRad;
    const float distance = toTarget.WithY(0).Length();
    // A target far below has no range at this angle; the ball is then just let go.
    const float range = std::max(distance + toTarget.y / std::tan(angle), 0.0f);
    // A level target 20 away at 15 degrees under gravity 9.81 gives sqrt(20 * 9.81 / 0.5), about
    // 19.8.
    return toTarget.WithY(distance * std::tan(angle)).Normalized() * std::sqrt(range * gravity / std::sin(2 * angle));
}

}  // namespace wick::game
