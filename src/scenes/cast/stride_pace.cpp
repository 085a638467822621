#include "scenes/cast/stride_pace.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "scenes/cast/repertoire.h"

namespace wick::game::cast {
namespace {

// A figure that the game all but stops while a stride still plays keeps striding slowly, rather than freezing in
// mid-air; one that it flings across the ground does not whirl his legs.
constexpr float kSlowestPace = 0.25f;
constexpr float kFastestPace = 2;

}  // namespace

StridePace::StridePace(const std::vector<std::string>& strides) {
    for (const std::string& clip : strides) strideSpeeds_[clip] = StrideSpeed(MotionNamed(clip));
}

void StridePace::OnCreate() {
    animator_ = node().Get<anim::Animator>().Get();
    rig_ = node().Get<anim::Rig>().Get();
    lastPosition_ = node().Position();
}

// The game moves him in fixed steps, of which a frame may hold one or two, and the pace is kept from one to the next.
void StridePace::OnFixedStep() {
    const Vec3 travel = (node().Position() - std::exchange(lastPosition_, node().Position())).WithY(0);
    const anim::ClipRef clip = animator_ ? animator_->CurrentClip() : nullptr;
    const float speed = StrideSpeedOf(clip);
    if (!rig_ || speed <= 0) return;
    rig_->pace = std::clamp(travel.Length() / kFixedStep / speed, kSlowestPace, kFastestPace);
}

float StridePace::StrideSpeedOf(const anim::ClipRef& clip) {
    if (clip.get() != lastClip_) {
        const auto stride = clip ? strideSpeeds_.find(clip->name) : strideSpeeds_.end();
        lastClip_ = clip.get();
        lastClipHeld_ = clip;
        lastSpeed_ = stride == strideSpeeds_.end() ? 0 : stride->second;
    }
    return lastSpeed_;
}

}  // namespace wick::game::cast
