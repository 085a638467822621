#include "presentation/framing.h"

namespace wick::game {

float FovForSameFrame(float fov, float referenceDistance, float distance) {
    const float halfFrame = std::tan(fov / 2 * kDegToRad) * referenceDistance;
    return 2 * std::atan2(halfFrame, distance) * kRadToDeg;
}

float StepShotZoom(float fov, float framingFov, float sameSide, float seconds) {
    if (sameSide > 0) return Lerp(fov, sameSide < 0.55f ? 6.0f : 10.0f, 2 * seconds);
    return Lerp(fov, sameSide < -0.4f ? framingFov - 0.5f : framingFov, seconds);
}

}  // namespace wick::game
