/*
 * Strings the root motion of a bowler's action into one clip, placed so that his palm reaches the
 * asked x and z at the "Release" mark. The clip also carries the event that tells him to throw,
 * early enough for the wait that follows it.
 */
#include "match/delivery/bowler_states.h"
#include "scenes/cast.h"
#include "scenes/cast/repertoire.h"

namespace wick::game::cast {
namespace {

constexpr float kFrame = 1 / anim::kMotionRate;
constexpr float kSpinWait = 1.68f;  // seconds; the bowler's rules fix it

std::vector<const anim::Motion*> ActionOf(Pace pace) {
    if (pace == Pace::Spin) return {&MotionNamed("Bowler@SpinDelivery"), &MotionNamed("Bowler@SpinFollowThrough")};
    return {&MotionNamed("Bowler@PaceRunUp"), &MotionNamed("Bowler@PaceDelivery"),
            &MotionNamed("Bowler@PaceFollowThrough")};
}

}  // namespace

RunUp MakeRunUp(std::string name, Pace pace, float releaseX, float releaseZ) {
    const std::vector<const anim::Motion*> action = ActionOf(pace);
    // The delivery is last but one in both actions: index 0 of 2 for spin, 1 of 3 for pace.
    const anim::Motion& delivery = *action[action.size() - 2];
    const float deliveryStart = pace == Pace::Spin ? 0 : action.front()->Length();
    const float releaseTime = TimeOfMark(delivery, "Release");
    const Vec3 hand = delivery.RootAt(releaseTime).position + BonePoseAt(delivery, "palm_R", releaseTime).position;

    RunUp runUp{.clip = anim::Clip::Make(std::move(name)),
                .mark = {releaseX - hand.x, 0, releaseZ - hand.z},
                .release = {releaseX, hand.y, releaseZ},
                .timeToThrow = pace == Pace::Spin ? kSpinWait : releaseTime - 1.5f * kFrame};

    anim::Curve<Vec3> path{{0, runUp.mark}};
    for (const anim::Motion* motion : action) {
        // Each motion's first pose is skipped, as the key before it stands in its place: motions
        // of 3 and 4 poses give 1 + 2 + 3 keys. Positions are not summed, so each motion's must
        // carry on from the last.
        for (const anim::RootPose& root : std::span(motion->root).subspan(1)) {
            path.keys.push_back({static_cast<float>(path.keys.size()) / anim::kMotionRate, runUp.mark + root.position});
        }
    }
    runUp.clip->Move("", path);

    // A wait lasts whole frames, and the ball leaves in the frame after it.
    const float lead = (std::ceil(runUp.timeToThrow / kFrame) + 1) * kFrame;
    // For pace with the mark on frame 20, the wait is 18.5 frames, rounded up to 19, and the lead
    // 20: the event falls on the delivery's first frame.
    runUp.clip->AddEvent({.time = deliveryStart + releaseTime - lead,
                          .functionName = kBowlerStateEvent,
                          .intParameter = ToInt(BOWLER_STATES::THROWBALL)});
    return runUp;
}

}  // namespace wick::game::cast
