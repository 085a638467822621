/*
 * Lays a repeating step cycle over a stance that is already posed. Gait::Apply turns the frame
 * into a phase, takes the path of each foot from FootPath, half a cycle apart, and drives arms,
 * hips and chest from cosine waves timed to the feet. Feet and arms are blended towards the gait,
 * so a weight of 0 keeps the pose as it was, while hips and chest have the sway added to theirs.
 */
#include "bake/clips/gait.h"

#include "bake/clips/puppet.h"
#include "engine/animation/curve.h"

namespace wick::bake {
namespace {

constexpr float kTrackHalfWidth = 0.085f;
constexpr float kLandsAhead = 0.36f;  // share of the planted foot's travel that is in front of the hips
constexpr float kHipSway = 0.16f;     // degrees for each degree of the arms' swing
constexpr float kChestSway = 0.26f;

/// Ahead, up, and the heel's angle.
Vec3 FootPath(const Gait& gait, float phase) {
    // The ground covered while a foot is down. A one-second cycle at 1.5 m/s with duty 0.6 gives
    // 0.9 m, from 0.324 ahead of the hips to 0.576 behind.
    const float travel = gait.speed * gait.period / anim::kMotionRate * gait.duty;
    const float front = travel * kLandsAhead;
    const float back = front - travel;
    const float landing = gait.duty > 0.5f ? -16 : -6;
    const float pushOff = 50;
    if (phase < gait.duty) {
        const float t = phase / gait.duty;
        const float heel = landing * (1 - Ramp(0.0f, 0.25f, t)) + pushOff * Ramp(0.45f, 1.1f, t);
        // Must stay linear: any easing here would make the planted foot slide.
        return {LerpUnclamped(front, back, t), 0, heel};
    }
    const float kick = std::min(gait.lift * 150, 65.0f) * std::min(travel, 1.0f);
    // The first and last keys sit where the planted part ends and begins, so the foot's position
    // has no jump.
    const anim::Curve<Vec3> swing{{{0, {back, 0, pushOff}},
                                   {0.2f, {back - gait.lift * 0.35f * travel, gait.lift * 0.8f, pushOff + kick}},
                                   {0.45f, {back * 0.5f, gait.lift, 25 + kick}},
                                   {0.7f, {front * 0.75f + gait.kneeLift * 0.15f, gait.kneeLift, kick * 0.35f}},
                                   {0.87f, {front + gait.kneeLift * 0.35f, gait.kneeLift * 0.45f, landing}},
                                   {1, {front, 0, landing}}},
                                  anim::Easing::Smooth};
    return swing.At((phase - gait.duty) / (1 - gait.duty));
}

float Wave(float phase) {
    return std::cos(2 * kPi * phase);
}

}  // namespace

void Gait::Apply(Stance& stance, int frame, const BodyPlan& plan) const {
    const float cycle = static_cast<float>(frame) / period;
    // Peaks halfway between the middle of the left foot's swing and the middle of its plant: at
    // cycle 0 for duty 0.5, at 0.05 for duty 0.6.
    const float leftLead = Wave(cycle + (0.5f - duty) * 0.5f);
    for (const Side side : kSides) {
        const Vec3 path = FootPath(*this, Repeat(cycle + (side == kRightSide ? 0.5f : 0), 1));
        FootStance& foot = stance.feet[side];
        const Vec3 at{kTrackHalfWidth * Outward(side), std::max(path.y, 0.0f), path.x};
        // The path is the ankle's, while `at` is the ball of the foot, hence the added offset.
        foot.at = LerpUnclamped(foot.at, stance.root + at + AnkleToBall(0), stance.stride);
        foot.yaw = LerpUnclamped(foot.yaw, 5 * Outward(side), stance.stride);
        foot.heel = LerpUnclamped(foot.heel, path.z, stance.stride);

        // The sign sends an arm forward with the opposite leg.
        const float lead = leftLead * Outward(side);
        ArmStance& arm = stance.arms[side];
        ArmStance swung;
        SetArm(swung, {armSwing * (lead - 0.2f), 9, elbowBend * (1 + 0.22f * lead), 14 + 8 * lead}, side, plan);
        arm.direction = LerpUnclamped(arm.direction, swung.direction, arm.swing);
        arm.reach = LerpUnclamped(arm.reach, swung.reach, arm.swing);
        arm.elbow = LerpUnclamped(arm.elbow, swung.elbow, arm.swing);
    }
    // Two bounces a cycle, lowest at the middle of a plant when `bounce` is positive.
    stance.hips.y -= bounce * 0.5f * Wave(2 * cycle - duty) * stance.stride;
    stance.hipsAngles.x += armSwing * kHipSway * leftLead * stance.stride;
    stance.chestAngles.x -= armSwing * kChestSway * leftLead * stance.stride;
}

}  // namespace wick::bake
