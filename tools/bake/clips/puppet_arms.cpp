/*
 * Solves the arms, hands and fingers of a Puppet together with the bat. Shoulders shift with the
 * direction of the arm and a hand turns with its forearm, so each answer depends on the other, and
 * a few repeated passes settle them. PoseArms first brings the bat within reach and above ground,
 * then poses each arm between its free stance and its grip, and last sets the bat in place. Arm
 * directions and elbows are relative to the chest, which must be posed beforehand.
 */
#include "bake/clips/limb.h"
#include "bake/clips/puppet.h"

namespace wick::bake {
namespace {

constexpr float kShrug = 26;         // degrees that the collar bone rises under a raised arm
constexpr float kShoulderRoll = 20;  // degrees that it comes forward behind an outstretched one
constexpr float kHandleSlant = 38;   // degrees of the handle across the palm, from square
constexpr float kTopHandAbove = 0.10f;
constexpr float kToeBelowGrip = 0.67f;
constexpr float kGripCurl = 0.9f;
constexpr int kSettlingPasses = 4;

// Measured on the right arm and used for both. Bones hang along -y, hence the sign.
float UpperArmLength(const BodyPlan& plan) {
    return -plan.offsets[plan.Bone("forearm_R")].y;
}
float ForearmLength(const BodyPlan& plan) {
    return -plan.offsets[plan.Bone("hand_R")].y;
}

/// The bat in one hand's frame, when nothing else says where it points.
Quat CarriedBat(Side side) {
    return TurnAbout(kRight, kHandleSlant - 90) * TurnAbout(kUp, -90 * Outward(side));
}

/// Degrees that `turn` goes about the y axis.
float TwistOf(Quat turn) {
    // A quaternion and its negative are the same turn; flipping to a positive w keeps the result
    // between -180 and 180.
    return 2 * kRadToDeg * std::atan2(turn.w < 0 ? -turn.y : turn.y, std::abs(turn.w));
}

}  // namespace

void SetArm(ArmStance& arm, const ArmAngles& angles, Side side, const BodyPlan& plan) {
    // Acts from right to left: the inward turn about the hanging arm first, then the spread, then
    // the swing.
    const Quat upper = TurnAbout(kRight, -angles.swing) * TurnAbout(kForward, angles.spread * Outward(side)) *
                       TurnAbout(kUp, -angles.inward * Outward(side));
    // Shoulder to wrist with the upper arm hanging. For bones of 0.3 and 0.25 bent by 90 degrees
    // the reach is about 0.39.
    const Vec3 wrist = -kUp * UpperArmLength(plan) - TurnAbout(kRight, -angles.bend) * kUp * ForearmLength(plan);
    arm.direction = upper * wrist.Normalized();
    arm.reach = wrist.Length();
    arm.elbow = upper * TurnAbout(kRight, -angles.bend / 2) * -kForward;
}

Vec3 NaturalElbow(Vec3 direction, Side side) {
    return Quat::FromTo(kForward, direction.Normalized()) * Vec3{0.75f * Outward(side), -1, 0}.Normalized();
}

Quat Puppet::ClavicleTurn(Vec3 armDirection, Side side) const {
    const float raised = Ramp(-0.4f, 1.0f, armDirection.y);
    // An arm across the body counts half as much as one held out in front.
    const float forward = armDirection.z + std::max(-armDirection.x * Outward(side), 0.0f) * 0.5f;
    return TurnAbout(kUp, -kShoulderRoll * forward * Outward(side)) *
           TurnAbout(kForward, kShrug * raised * Outward(side));
}

Vec3 Puppet::ShoulderFor(Vec3 armDirection, Side side) const {
    // Worked out without touching the frames, so Reaching can try directions freely.
    const JointPose clavicle{plan_.offsets[plan_.Bone("clavicle", side)], ClavicleTurn(armDirection, side)};
    return (Frame("chest") * clavicle * JointPose{plan_.offsets[plan_.Bone("upperarm", side)]}).position;
}

ArmStance Puppet::Reaching(ArmStance arm, Vec3 wrist, Side side) const {
    for (int pass = 0; pass < kSettlingPasses; ++pass) {
        // Each pass aims from the shoulder that the last direction gave. The wrist must not lie on
        // the shoulder, as the span is divided by its length. The reach may come out longer than
        // the arm, and PoseArms relies on that excess.
        const Vec3 span = Frame("chest").rotation.Inverse() * (wrist - ShoulderFor(arm.direction, side));
        arm.reach = span.Length();
        arm.direction = span / arm.reach;
    }
    return arm;
}

void Puppet::PoseArms() {
    // Blending, as in Gait::Apply, shortens a direction, and the length belongs in `reach` alone.
    for (ArmStance& arm : stance_.arms) arm.direction = arm.direction.Normalized();
    JointPose bat{stance_.bat.grip, Hanging(stance_.bat.toe, stance_.bat.face)};
    const float armLength = (UpperArmLength(plan_) + ForearmLength(plan_)) * 0.995f;

    for (int pass = 0; pass < kSettlingPasses; ++pass) {
        // Lifts the bat by as much as its toe is under the ground: a toe at -0.05 raises it 0.05.
        // Repeated in each pass, since the pull of the arms can lower it again.
        bat.position.y -= std::min((bat * JointPose{-kUp * kToeBelowGrip}).position.y, 0.0f);
        for (const Side side : kSides) {
            // HandOnBat writes trial frames for the arm, which PoseArm later replaces.
            const ArmStance arm = Reaching(stance_.arms[side], HandOnBat(side, bat).position, side);
            // Draws the bat in by what the arm lacks, in proportion to its grip: 0.04 too far at a
            // grip of 0.5 moves it 0.02, and a free hand leaves it alone.
            bat.position -= Frame("chest").rotation * arm.direction * std::max(arm.reach - armLength, 0.0f) * arm.grip;
        }
    }
    for (const Side side : kSides) {
        PoseArm(side, bat);
        PoseFingers(side);
    }

    const int held = plan_.Bone("bat", kRightSide);
    // PoseArm has left this frame as the carried bat; the grip blends it towards the held one. The
    // middles hang from the bats, so they are placed afterwards.
    frames_[held] = anim::Blend(frames_[held], bat, stance_.arms[kRightSide].grip);
    for (const Side side : kSides) Follow(plan_.Bone("middle", side));
}

void Puppet::PoseLimbOfArm(const ArmStance& arm, Side side) {
    const Quat chest = Frame("chest").rotation;
    const Quat clavicle = Follow(plan_.Bone("clavicle", side), ClavicleTurn(arm.direction, side)).rotation;
    const Limb limb = BendLimbAboveGround(ShoulderFor(arm.direction, side).y, chest * arm.direction * arm.reach,
                                          UpperArmLength(plan_), ForearmLength(plan_), chest * arm.elbow, -1);
    const int upperArm = plan_.Bone("upperarm", side);
    Join(upperArm, limb.upper);
    Join(plan_.Bone("forearm", side), limb.lower);

    // Shoulder and sleeve follow the arm's direction and none of its twist, which would wring the shirt.
    const Quat atRest = clavicle * plan_.bindTurns[upperArm];
    const Quat swung = Quat::FromTo(atRest * -kUp, limb.upper * -kUp) * atRest;
    Join(plan_.Bone("shoulder", side), Slerp(atRest, swung, 0.5f));
    Join(plan_.Bone("sleeve", side), swung);
}

/// The hand goes round the handle until the wrist is as straight as it can be; when the forearm lies along the handle,
/// it takes the coached grip, with the back of the top hand to the bowler.
JointPose Puppet::HandOnBat(Side side, const JointPose& bat) {
    constexpr float kCoachedPull = 0.45f;
    const Vec3 toe = bat.rotation * -kUp;
    // The left hand sits 0.10 further from the toe than the right.
    const Vec3 held = bat.position - toe * (side == kLeftSide ? kTopHandAbove : 0);
    const Vec3 coached = Cross(toe, bat.rotation * kForward);

    JointPose hand{held};
    for (int pass = 0; pass < kSettlingPasses; ++pass) {
        PoseLimbOfArm(Reaching(stance_.arms[side], hand.position, side), side);
        const Vec3 forearm = (held - Frame("forearm", side).position).Normalized();
        // Only the part of the forearm's direction across the handle counts, because the hand can
        // turn about the handle but not tip along it.
        hand.rotation = Hanging(Across(forearm + coached * kCoachedPull, toe), toe) * TurnAbout(kRight, -kHandleSlant);
        // Sets the wrist back so that the hand's own bat point lands on the handle. The moved
        // wrist shifts the elbow, hence another pass.
        hand.position = held - hand.rotation * plan_.offsets[plan_.Bone("bat", side)];
    }
    return hand;
}

void Puppet::PoseArm(Side side, const JointPose& bat) {
    const ArmStance& free = stance_.arms[side];
    // Runs before the final limb is posed, because it overwrites the same arm frames.
    const JointPose gripping = HandOnBat(side, bat);
    const Vec3 freeWrist = ShoulderFor(free.direction, side) + Frame("chest").rotation * free.direction * free.reach;
    // Blends the wrist's position rather than the angles: at a grip of 0.5 it is midway between
    // the free place and the handle.
    PoseLimbOfArm(free.grip > 0 ? Reaching(free, LerpUnclamped(freeWrist, gripping.position, free.grip), side) : free,
                  side);

    Quat& forearm = frames_[plan_.Bone("forearm", side)].rotation;
    const Quat loose =
        forearm * TurnAbout(kUp, free.twist * Outward(side)) * TurnAbout(kForward, -free.flex * Outward(side));
    // Fixed before the forearm twists below; the hand's rotation is from the root, so that twist
    // does not carry it along.
    const Quat hand = Join(plan_.Bone("hand", side), Slerp(loose, gripping.rotation, free.grip)).rotation;
    // The forearm takes a share of the twist, and gives it up again near a half turn, where it would jump.
    forearm = forearm * TurnAbout(kUp, 40 * std::sin(kDegToRad * TwistOf(forearm.Inverse() * hand)));

    Follow(plan_.Bone("palm", side));
    Follow(plan_.Bone("bat", side), CarriedBat(side));
}

void Puppet::PoseFingers(Side side) {
    const ArmStance& arm = stance_.arms[side];
    // The grip draws the curl towards 0.9: an open hand at a grip of 0.5 has 0.45, which bends the
    // fingers by about 35 degrees.
    const float fist = LerpUnclamped(arm.fist, kGripCurl, arm.grip);
    const float index = LerpUnclamped(arm.index, kGripCurl, arm.grip);
    const auto curl = [&](std::string_view bone, float degrees) {
        Follow(plan_.Bone(bone, side), TurnAbout(kForward, -degrees * Outward(side)));
    };
    curl("fingers", 78 * fist);
    curl("tips", 98 * fist);
    curl("index", 72 * index);
    curl("indextip", 95 * index);
    Follow(plan_.Bone("thumb", side), TurnAbout(kUp, -62 * fist * Outward(side)));
}

}  // namespace wick::bake
