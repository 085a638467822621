/*
 * Solves trunk and legs of a Puppet and turns the finished skeleton into joints for playback. The
 * constructor does all the posing: the trunk settles the hips and chest, then the legs hang from
 * the hips and the arms from the chest. The frames are shared by all steps and measured from the
 * root, with the hips at index 0. A bone is placed from its parent's frame, so the parent has to
 * be posed first.
 */
#include "bake/clips/puppet.h"

#include "bake/clips/limb.h"

namespace wick::bake {
namespace {

constexpr float kWidestHeadTurn = 82;  // degrees from the chest
constexpr float kHeelBehindAnkle = 0.06f;
constexpr float kPlantedBelow = 0.12f;  // a foot lower than this pulls the hips down to reach it
constexpr float kMostToeBend = 55;      // degrees

}  // namespace

Puppet::Puppet(const BodyPlan& plan, const Stance& stance)
    : plan_(plan), stance_(stance), frames_(plan.offsets.size()) {
    PoseTrunk();
    for (const Side side : kSides) PoseLeg(side);
    PoseArms();
}

std::vector<JointPose> Puppet::Joints() const {
    // Takes the bind turn out, leaving only what the pose adds.
    const auto fromBind = [&](int bone) { return frames_[bone].rotation * plan_.bindTurns[bone].Inverse(); };
    std::vector<JointPose> joints{frames_[0]};
    for (int bone = 1; bone < std::ssize(frames_); ++bone) {
        const int parent = plan_.skeleton.bones[bone].parent;
        const Quat toParent = fromBind(parent).Inverse();
        joints.push_back(
            {toParent * (frames_[bone].position - frames_[parent].position), (toParent * fromBind(bone)).Normalized()});
    }
    return joints;
}

// `rotation` is from the root, whereas the bend given to Follow is relative to the parent.
const JointPose& Puppet::Join(int bone, Quat rotation) {
    Follow(bone);
    frames_[bone].rotation = rotation;
    return frames_[bone];
}

const JointPose& Puppet::Follow(int bone, Quat bend) {
    return frames_[bone] = frames_[plan_.skeleton.bones[bone].parent] * JointPose{plan_.offsets[bone], bend};
}

void Puppet::PoseTrunk() {
    // A reference, so that the sinking for one leg is seen when the other is measured.
    JointPose& hips = frames_[0] = {stance_.hips, Bearing(stance_.hipsAngles)};
    for (const Side side : kSides) {
        const float leg = -(plan_.offsets[plan_.Bone("shin", side)].y + plan_.offsets[plan_.Bone("foot", side)].y);
        const Vec3 span = Follow(plan_.Bone("thigh", side)).position - Ankle(side).position;
        // The greatest height of hip over ankle, kept just short of a straight knee. A leg of 0.9
        // m with the foot 0.3 m aside gives about 0.846, so hips at 0.9 sink by 0.054. A foot out
        // of reach sideways gives 0.
        const float tallest = std::sqrt(std::max(leg * leg * 0.995f - span.x * span.x - span.z * span.z, 0.0f));
        const float planted = 1 - Ramp(0.0f, kPlantedBelow, stance_.feet[side].at.y);
        hips.position.y -= std::max(span.y - tallest, 0.0f) * planted;
    }

    const Quat chest = Bearing(stance_.chestAngles);
    const Quat head = RotateTowards(chest, Bearing(stance_.headAngles), kWidestHeadTurn);
    Join(plan_.Bone("spine"), Slerp(hips.rotation, chest, 0.55f));
    Join(plan_.Bone("chest"), chest);
    Join(plan_.Bone("neck"), Slerp(chest, head, 0.45f));
    Join(plan_.Bone("head"), head);
}

JointPose Puppet::Ankle(Side side) const {
    const FootStance& foot = stance_.feet[side];
    const Vec3 toes = plan_.offsets[plan_.Bone("toes", side)];
    const float ankleHeight = plan_.skeleton.bones[plan_.Bone("foot", side)].bindPosition.y;
    // A raised heel turns the foot about its ball, raised toes turn it about the heel, so the part
    // on the ground stays put. For an unrolled foot both pivots give the same ankle at 0 degrees,
    // so changing over makes no jump.
    const Vec3 pivot = foot.heel > 0 ? Vec3{0, ankleHeight + toes.y, toes.z} : Vec3{0, 0, -kHeelBehindAnkle};
    const Quat turn = Bearing({foot.yaw, 0, foot.roll}) * TurnAbout(kRight, foot.heel);
    return {foot.at - AnkleToBall(foot.yaw) - stance_.root + TurnAbout(kUp, foot.yaw) * pivot +
                turn * (kUp * ankleHeight - pivot),
            turn};
}

void Puppet::PoseLeg(Side side) {
    const int thigh = plan_.Bone("thigh", side);
    const int shin = plan_.Bone("shin", side);
    const int foot = plan_.Bone("foot", side);
    const JointPose ankle = Ankle(side);
    const Vec3 span = ankle.position - Follow(thigh).position;
    // The foot's direction counts double against the hips', so the knee points mostly where the
    // toes do.
    const Vec3 kneePin = ankle.rotation * kRight * 2.0f + frames_[0].rotation * kRight;

    const Limb leg = BendLimbAboveGround(frames_[thigh].position.y, span, -plan_.offsets[shin].y,
                                         -plan_.offsets[foot].y, Cross(span, kneePin), 1);
    Join(thigh, leg.upper);
    Join(shin, leg.lower);
    Join(plan_.Bone("knee", side), Slerp(leg.upper, leg.lower, 0.5f));
    // Keeps the written angle even where the leg falls short of the ankle.
    Join(foot, ankle.rotation);

    const FootStance& stance = stance_.feet[side];
    const float planted = 1 - Ramp(0.0f, kPlantedBelow, stance.at.y);
    // Bends the toes back by the heel's angle to keep them flat: 40 degrees for a heel at 40, but
    // 55 for one at 70. The bend fades as the foot leaves the ground.
    Follow(plan_.Bone("toes", side), TurnAbout(kRight, -std::clamp(stance.heel, 0.0f, kMostToeBend) * planted));
}

}  // namespace wick::bake
