#pragma once

#include "bake/clips/stance.h"

namespace wick::bake {

/// A way of walking or running, whose planted foot passes under the body at exactly its speed.
/// A cycle starts as the left foot lands.
struct Gait {
    float period = 1;     // frames for two steps
    float speed = 0;      // metres a second
    float duty = 0.5f;    // share of the cycle that a foot is planted
    float lift = 0;       // metres that it rises behind
    float kneeLift = 0;   // and in front
    float bounce = 0;     // metres that the hips rise between steps; below 0, as in a walk, they rise over the foot
    float armSwing = 0;   // degrees each way
    float elbowBend = 0;  // degrees

    /// Moves the legs and the arms as far as the stance's `stride` and `swing` give them over.
    void Apply(Stance& stance, int frame, const BodyPlan& plan) const;
};

}  // namespace wick::bake
