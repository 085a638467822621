#pragma once

#include <vector>

#include "bake/clips/stance.h"

namespace wick::bake {

/// Degrees, with the arm hanging at 0 0 0 0.
struct ArmAngles {
    float swing = 0;   // forward; 180 is overhead
    float spread = 0;  // out to the side
    float bend = 0;    // at the elbow
    float inward = 0;  // turns the bent forearm across the body
};

/// Points `arm` as the angles say, leaving its hand as it is.
void SetArm(ArmStance& arm, const ArmAngles& angles, Side side, const BodyPlan& plan);
/// Where an elbow goes by itself, down and out, when the wrist lies in `direction`.
Vec3 NaturalElbow(Vec3 direction, Side side);

/// A skeleton put into a stance by inverse kinematics. Hips sink until planted feet can be reached, and the bat is
/// drawn in until the hands can hold it.
class Puppet {
public:
    Puppet(const BodyPlan& plan, const Stance& stance);

    /// Of the bone's own frame, from the root.
    const JointPose& Frame(std::string_view bone) const { return frames_[plan_.Bone(bone)]; }
    const JointPose& Frame(std::string_view bone, Side side) const { return frames_[plan_.Bone(bone, side)]; }
    /// `arm`, pointed so that its wrist comes to `wrist`.
    ArmStance Reaching(ArmStance arm, Vec3 wrist, Side side) const;
    /// As the engine plays them: each relative to its parent, and to the bind pose.
    std::vector<JointPose> Joints() const;

private:
    /// Joins a bone to its parent, turned as given.
    const JointPose& Join(int bone, Quat rotation);
    const JointPose& Follow(int bone, Quat bend = {});

    void PoseTrunk();
    void PoseLeg(Side side);
    JointPose Ankle(Side side) const;

    void PoseArms();
    Quat ClavicleTurn(Vec3 armDirection, Side side) const;
    Vec3 ShoulderFor(Vec3 armDirection, Side side) const;
    void PoseLimbOfArm(const ArmStance& arm, Side side);
    void PoseArm(Side side, const JointPose& bat);
    JointPose HandOnBat(Side side, const JointPose& bat);
    void PoseFingers(Side side);

    const BodyPlan& plan_;
    Stance stance_;
    std::vector<JointPose> frames_;
};

}  // namespace wick::bake
