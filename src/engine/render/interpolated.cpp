#include "engine/render/interpolated.h"

#include <limits>

#include "engine/scene/frame_loop.h"
#include "engine/scene/node.h"

namespace wick::render {
namespace {

// Anything farther or sharper in one step is a jump or a cut, and is drawn as one.
constexpr float kLongestStride = 2.5f;
constexpr float kSharpestTurn = 25;  // degrees

bool Continues(const Pose& from, const Pose& to) {
    return (to.position - from.position).Length() < kLongestStride;
}

}  // namespace

// Its update comes first, and so sees the pose that the steps left.
Interpolated::Interpolated() {
    SetOrder(std::numeric_limits<int>::min());
}

void Interpolated::OnCreate() {
    OnPhase(Phase::BeforeFixedStep).Add(this, [this] {
        beforeStep_ = node().WorldPose();
        stepped_ = true;
    });
}

void Interpolated::OnEnable() {
    beforeStep_ = afterStep_ = node().WorldPose();
    stepped_ = false;
}

void Interpolated::OnUpdate() {
    if (std::exchange(stepped_, false)) afterStep_ = node().WorldPose();
}

Pose Interpolated::Apply(const Pose& world) const {
    const Pose now = node().WorldPose();
    if (!IsLive() || !Continues(beforeStep_, afterStep_) || !Continues(afterStep_, now)) return world;

    const float behind = 1 - Time::StepFraction();
    const Quat back = beforeStep_.rotation * afterStep_.rotation.Inverse();
    const Quat turn = Angle(back, Quat{}) < kSharpestTurn ? Lerp(Quat{}, back, behind) : Quat{};
    const Vec3 origin = now.position + (beforeStep_.position - afterStep_.position) * behind;
    return {origin + turn * (world.position - now.position), turn * world.rotation, world.scale};
}

Pose DrawnPose(const Node& node) {
    const Ref<Interpolated> interpolated = node.GetInParents<Interpolated>();
    return interpolated ? interpolated->Apply(node.WorldPose()) : node.WorldPose();
}

}  // namespace wick::render
