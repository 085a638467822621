/*
 * Moves the node that carries the bowler's view by two parts added together: a push along closest
 * and a slide that brings the ball back into the frame. Both build up from step to step while the
 * view is on air, and return to zero when it ends.
 */
#include "presentation/delivery_dolly.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "match/delivery/ball_script.h"
#include "match/roles.h"
#include "presentation/camera_manager.h"

namespace wick::game {
namespace {

constexpr float kSecondsIn = 0.75f;
constexpr float kSecondsOut = 0.4f;
constexpr Vec2 kSafeFrame{0.68f, 0.75f};  // shares of the width and the height, clear of the field map

}  // namespace

// Ahead of the rig, which reads the markers.
DeliveryDolly::DeliveryDolly() {
    SetOrder(-1);
}

void DeliveryDolly::OnFixedStep() {
    const CAMERA_TYPES mode = TheCameras().cameraType;
    // STEADY counts only when it follows on from FOLLOW_BOWLER, so other still pictures are not
    // moved.
    isOnAir = mode == CAMERA_TYPES::FOLLOW_BOWLER || (isOnAir && mode == CAMERA_TYPES::STEADY);
    if (!isOnAir) {
        progress = 0;
        slide = {};
        node().SetLocalPosition({});
        return;
    }

    const BallScript& ball = TheBall();
    // Backing off wins over moving in. Once begun, the move in runs on even if the ball is no
    // longer travelling.
    if (ball.isHitToBatExecuted || ball.isHitToBody || ball.ishitToStump || ball.isBallPassToFielder)
        progress = Clamp01(progress - kFixedStep / kSecondsOut);
    else if (progress > 0 || ball.useTranslate == BallScript::kTravelling)
        progress = Clamp01(progress + kFixedStep / kSecondsIn);
    const Vec3 along = closest * SmoothStep(progress);

    const bool isInPlay =
        ball.IsVisible() && ball.useTranslate == BallScript::kFree && !ball.ishitToStump && !ball.isBallPassToFielder;
    if (isInPlay) {
        // The camera's position still holds the last step's shift, so that is taken off before the
        // new one is added.
        const Vec3 eye = camera->node().Position() - node().LocalPosition() + along + slide;
        slide += BeyondFrame(ball.Position() + ball.Velocity() * kFixedStep - eye);
    }
    // A steady camera no longer looks to its marker, so it is taken along.
    camera->node().SetPosition(camera->node().Position() + along + slide - node().LocalPosition());
    // Must come last, since the lines above need the old shift.
    node().SetLocalPosition(along + slide);
}

Vec3 DeliveryDolly::BeyondFrame(Vec3 fromCamera) const {
    const Quat aim = camera->node().Rotation();
    const Vec3 seen = aim.Inverse() * fromCamera;
    const float halfHeight = std::abs(seen.z) * std::tan(camera->fieldOfView / 2 * kDegToRad);
    // The part outside the limit: with a limit of 3, a place of 5 gives 2 and a place of 2 gives
    // 0.
    const auto beyond = [](float place, float limit) { return place - Clamp(place, -limit, limit); };
    return aim * Vec3{beyond(seen.x, halfHeight * camera->Aspect() * kSafeFrame.x),
                      beyond(seen.y, halfHeight * kSafeFrame.y), 0};
}

}  // namespace wick::game
