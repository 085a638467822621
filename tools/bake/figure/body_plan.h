#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "engine/animation/motion.h"

namespace wick::bake {

using anim::JointPose;

/// Eases from 0 at `low` to 1 at `high`.
inline float Ramp(float low, float high, float value) {
    return SmoothStep(InverseLerp(low, high, value));
}

/// Indexes whatever a body has two of.
enum Side { kLeftSide, kRightSide };
inline constexpr std::array kSides{kLeftSide, kRightSide};
inline float Outward(Side side) {
    return side == kRightSide ? 1.0f : -1.0f;
}

inline Quat TurnAbout(Vec3 axis, float degrees) {
    return Quat::AngleAxis(degrees, axis);
}
/// Degrees turned to the right, leant forward and leant to the right.
inline Quat Bearing(Vec3 angles) {
    return TurnAbout(kUp, angles.x) * TurnAbout(kRight, angles.y) * TurnAbout(kForward, -angles.z);
}

/// The skeleton as the artist thinks of it: each bone has a frame of its own, in which its limb hangs straight down.
struct BodyPlan {
    explicit BodyPlan(const std::filesystem::path& file);

    /// Throws for an unknown name.
    int Bone(std::string_view name) const;
    int Bone(std::string_view name, Side side) const;
    /// A bone's frame in the pose in which the meshes are made.
    JointPose BindFrame(int bone) const { return {skeleton.bones[bone].bindPosition, bindTurns[bone]}; }

    anim::Skeleton skeleton;
    std::vector<Vec3> offsets;  // of each joint, in its parent's frame
    std::vector<Quat> bindTurns;

private:
    void Add(std::string name, std::string_view parentName, Vec3 offset, float spread);
};

}  // namespace wick::bake
