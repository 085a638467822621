#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace wick::game::cast {

/// Plays a figure's loops of strides at the pace of his travel over the ground, so that a planted foot stays put
/// however much faster or slower the game moves him than the stride was made for. Only the poses change pace: the
/// clips' events and root motion keep their own time, and so the game plays as it would without it.
/// It goes on the figure's model, beside the animator and the rig.
class StridePace final : public Component {
public:
    /// The animator's clips that are loops of strides, by name, as "Fielder@Sprint".
    explicit StridePace(const std::vector<std::string>& strides);

private:
    void OnCreate() override;
    void OnFixedStep() override;
    /// 0 for a clip that is not a stride.
    float StrideSpeedOf(const anim::ClipRef& clip);

    // What every step reads comes first, and together, so that a step touches as few cache lines as it can. The
    // animator and the rig are the figure's own, beside this on his model, and go with it: plain pointers to them
    // cost a step no check of a reference.
    anim::Animator* animator_ = nullptr;
    anim::Rig* rig_ = nullptr;
    Vec3 lastPosition_;
    // The clip last asked about and its speed, so that the names are compared once a clip rather than every step.
    float lastSpeed_ = 0;
    const anim::Clip* lastClip_ = nullptr;
    // A clip never changes its name, and holding it keeps its address from going to another.
    anim::ClipRef lastClipHeld_;
    std::map<std::string, float, std::less<>> strideSpeeds_;  // metres a second, by clip
};

}  // namespace wick::game::cast
