#include "engine/render/interpolated.h"

#include <limits>
#include <vector>

#include "engine/base/per_run.h"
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

/// Every Interpolated that has been created, in the order created, so that one handler walks plain pointers before
/// each fixed step. An Interpolated takes itself off as it is destroyed, and the list lets go of those that outlive it,
/// so neither is left pointing at the other.
struct InterpolatedList {
    InterpolatedList() {
        OnPhase(Phase::BeforeFixedStep).Add([this] {
            for (Interpolated* member : members) member->NoteStepStart();
        });
    }
    InterpolatedList(const InterpolatedList&) = delete;
    InterpolatedList& operator=(const InterpolatedList&) = delete;
    ~InterpolatedList() {
        for (Interpolated* member : members) member->list_ = nullptr;
    }

    std::vector<Interpolated*> members;
};

// Its update comes first, and so sees the pose that the steps left.
Interpolated::Interpolated() {
    SetOrder(std::numeric_limits<int>::min());
}

// Nothing is destroyed while the list is walked: components go at the end of a frame.
Interpolated::~Interpolated() {
    if (list_) std::erase(list_->members, this);
}

void Interpolated::OnCreate() {
    list_ = &PerRun<InterpolatedList>();
    list_->members.push_back(this);
}

void Interpolated::NoteStepStart() {
    beforeStep_ = node().WorldPose();
    stepped_ = true;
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
