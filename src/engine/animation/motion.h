#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace wick::anim {

inline constexpr float kMotionRate = 30;  // frames a second

/// A place and a turn, relative to a parent.
struct JointPose {
    Vec3 position;
    Quat rotation;

    /// `child`, which is relative to this joint, made relative to this joint's parent.
    JointPose operator*(const JointPose& child) const {
        return {position + rotation * child.position, rotation * child.rotation};
    }
    /// Reflected left for right.
    JointPose Mirrored() const {
        return {{-position.x, position.y, position.z}, {rotation.x, -rotation.y, -rotation.z, rotation.w}};
    }
};

JointPose Blend(const JointPose& from, const JointPose& to, float share);

struct Bone {
    std::string name;
    int parent = -1;    // always before its children; -1 for the first bone
    int twin = 0;       // its counterpart on the other side, or itself
    Vec3 bindPosition;  // in the model's space; no bone is turned in the bind pose
};

struct Skeleton {
    std::vector<Bone> bones;

    /// -1 when there is no such bone.
    int IndexOf(std::string_view name) const;
    JointPose BindPose(int bone) const;
};

/// Where a figure has got to since its clip began.
struct RootPose {
    Vec3 position;
    float yaw = 0;  // degrees
};

/// A baked movement of a skeleton, `kMotionRate` frames a second. The last frame of a loop equals its first.
struct Motion {
    int boneCount = 0;
    bool loops = false;
    std::vector<RootPose> root;     // by frame
    std::vector<JointPose> joints;  // by frame, then by bone
    /// Moments worth naming, as frames.
    std::map<std::string, int, std::less<>> marks;

    int FrameCount() const { return static_cast<int>(root.size()); }
    float Length() const { return static_cast<float>(FrameCount() - 1) / kMotionRate; }
    /// Where `seconds` falls, in frames, held to the first and last: the joints and the root depend on nothing else.
    float FrameAt(float seconds) const { return HeldFrame(seconds, FrameCount()); }
    static float HeldFrame(float seconds, int frameCount) {
        return std::clamp(seconds * kMotionRate, 0.0f, static_cast<float>(frameCount - 1));
    }
    JointPose JointAt(int bone, float seconds) const;
    RootPose RootAt(float seconds) const;
};

/// The contents of a ".motions" file: one skeleton and all that it can do.
struct MotionLibrary {
    Skeleton skeleton;
    std::map<std::string, std::shared_ptr<const Motion>, std::less<>> motions;
};

std::string EncodeMotions(const MotionLibrary& library);
/// Nothing when the bytes are cut short or inconsistent.
std::optional<MotionLibrary> DecodeMotions(std::string_view bytes);

}  // namespace wick::anim
