#pragma once

#include "engine/base/maths.h"

// The optics of following the ball. Fields of view are in degrees.
namespace wick::game {

// The field of view that shows as much at `distance` as `fov` shows at `referenceDistance`.
float FovForSameFrame(float fov, float referenceDistance, float distance);

// The tangent of half a lens, kept while the lens stays the same, as a shot camera's does for the whole shot.
class HalfLensTangent {
public:
    float Of(float fov);

private:
    bool isKept_ = false;
    float fov_ = 0;  // that tangent_ is kept for
    float tangent_ = 0;
};

// The same, for a lens whose half has the tangent `tanHalfFov`.
float FovForSameFrameOfTangent(float tanHalfFov, float referenceDistance, float distance);

// One step of the zoom while a shot is followed. `sameSide` is the cosine between the camera and the ball as seen from
// the centre of the ground: a ball on the camera's own side is shown through a fixed lens, any other at `framingFov`.
float StepShotZoom(float fov, float framingFov, float sameSide, float seconds);

}  // namespace wick::game
