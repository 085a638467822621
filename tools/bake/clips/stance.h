#pragma once

#include <array>
#include <span>

#include "bake/figure/body_plan.h"

namespace wick::bake {

/// From the sole under the ankle to the sole under the ball of a flat foot.
inline Vec3 AnkleToBall(float yaw) {
    return TurnAbout(kUp, yaw) * kForward * 0.14f;
}

struct FootStance {
    Vec3 at;         // the sole under the ball of the foot, on which it turns; from where the clip began
    float yaw = 0;   // degrees
    float heel = 0;  // degrees raised, about the ball of the foot; below 0 the toes rise about the heel
    float roll = 0;  // degrees leant to the right
};

/// An arm is given from its shoulder, in the chest's frame, so that between keys the hand travels in an arc.
struct ArmStance {
    Vec3 direction{0, -1, 0};  // to the wrist
    float reach = 0.5f;
    Vec3 elbow{0, 0, -1};  // the way it points
    float twist = 0;       // degrees; 90 turns the palm of a hanging arm to the front
    float flex = 0;        // degrees that the hand bends towards its palm
    float fist = 0.25f;    // 0 is flat and 1 clenched
    float index = 0.2f;    // the same for the forefinger
    float grip = 0;        // 1 when the bat decides where the hand is
    float swing = 0;       // 1 when the gait does
};

struct BatStance {
    Vec3 grip;  // the bottom hand
    Vec3 toe{0, -1, 0};
    Vec3 face{0, 0, 1};
};

/// All that describes a figure at one moment. It holds only floats, so that keys are interpolated number by number.
struct Stance {
    Vec3 root;
    float rootYaw = 0;
    Vec3 hips{0, 0.99f, 0};  // from the root, as the bat is
    Vec3 hipsAngles;         // as `Bearing` takes them; none is relative to another
    Vec3 chestAngles;
    Vec3 headAngles;
    std::array<FootStance, 2> feet;
    std::array<ArmStance, 2> arms;
    BatStance bat;
    float stride = 0;  // 1 when the gait moves the legs
};

struct StanceKey {
    int frame = 0;
    Stance stance;
};

/// A smooth path through the keys that never overshoots one, so that whatever two keys share stays still between them.
Stance StanceAt(std::span<const StanceKey> keys, int frame, bool loops);

}  // namespace wick::bake
