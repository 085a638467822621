/*
 * Keeps a subject's framing constant as its distance changes, by trigonometry on half the lens
 * angle, and eases the zoom of a followed shot.
 */
#include "presentation/framing.h"

namespace wick::game {

namespace {

float TanOfHalf(float fov) {
    return std::tan(fov / 2 * kDegToRad);
}

}  // namespace

float FovForSameFrame(float fov, float referenceDistance, float distance) {
    return FovForSameFrameOfTangent(TanOfHalf(fov), referenceDistance, distance);
}

float HalfLensTangent::Of(float fov) {
    // The flag covers the first call, when fov_ does not yet belong to a computed tangent.
    if (!isKept_ || !BitIdentical(fov, fov_)) {
        tangent_ = TanOfHalf(fov);
        fov_ = fov;
        isKept_ = true;
    }
    return tangent_;
}

float FovForSameFrameOfTangent(float tanHalfFov, float referenceDistance, float distance) {
    // A lens of 60 degrees at distance 20 has a half frame of about 11.5; at 40 that takes about
    // 32 degrees.
    const float halfFrame = tanHalfFov * referenceDistance;
    return 2 * std::atan2(halfFrame, distance) * kRadToDeg;
}

float StepShotZoom(float fov, float framingFov, float sameSide, float seconds) {
    if (sameSide > 0) return Lerp(fov, sameSide < 0.55f ? 6.0f : 10.0f, 2 * seconds);
    return Lerp(fov, sameSide < -0.4f ? framingFov - 0.5f : framingFov, seconds);
}

}  // namespace wick::game
