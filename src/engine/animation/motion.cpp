/*
 * Samples a baked motion at any moment by blending the two stored frames around it, and finds
 * bones and their bind poses by index.
 */
#include "engine/animation/motion.h"

#include <algorithm>

namespace wick::anim {
namespace {

struct FramePair {
    int before;
    int after;
    float share;
};

// The frame comes from FrameAt, already held between the first and the last. 0.05 seconds is frame
// 1.5: before 1, after 2, share 0.5. On the last frame, after stays there too, so nothing is read
// past the end.
FramePair FramesAround(float frame, int frameCount) {
    const int before = static_cast<int>(frame);
    return {before, std::min(before + 1, frameCount - 1), frame - static_cast<float>(before)};
}

}  // namespace

JointPose Blend(const JointPose& from, const JointPose& to, float share) {
    return {Lerp(from.position, to.position, share), Lerp(from.rotation, to.rotation, share)};
}

int Skeleton::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

JointPose Skeleton::BindPose(int bone) const {
    const Bone& own = bones[bone];
    // Subtracting positions is enough, as no bone is turned in the bind pose.
    return {.position = own.parent < 0 ? own.bindPosition : own.bindPosition - bones[own.parent].bindPosition};
}

JointPose Motion::JointAt(int bone, float seconds) const {
    const auto [before, after, share] = FramesAround(FrameAt(seconds), FrameCount());
    return Blend(joints[before * boneCount + bone], joints[after * boneCount + bone], share);
}

RootPose Motion::RootAt(float seconds) const {
    const auto [before, after, share] = FramesAround(FrameAt(seconds), FrameCount());
    return {LerpUnclamped(root[before].position, root[after].position, share),
            LerpUnclamped(root[before].yaw, root[after].yaw, share)};
}

}  // namespace wick::anim
