/*
 * Plays motions as a stack of layers and works out bone poses on demand. Show adds a layer,
 * Advance moves the layers' clocks and drops those hidden under a fully faded-in one, and
 * LocalPose blends the rest from oldest to newest. A change to what is seen goes through
 * PosesChanged, which makes kept bones, skin poses and attached nodes stale until they are next
 * asked for.
 */
#include "engine/animation/rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/node.h"

namespace wick::anim {

Rig::Rig(std::shared_ptr<const Skeleton> skeleton)
    : skeleton_(std::move(skeleton)), bonePoses_(skeleton_->bones.size()), boneStamps_(skeleton_->bones.size(), 0) {
    for (const Bone& bone : skeleton_->bones) parents_.push_back(bone.parent);
}

Ref<Node> Rig::Attach(std::string name, std::string_view bone, Vec3 offset) {
    const int index = skeleton_->IndexOf(bone);
    if (index < 0) throw std::invalid_argument(fmt::format("The skeleton has no bone \"{}\"", bone));

    Node& attached = node().AddChild(std::move(name));
    attached.SetPoseSource([rig = Ref(this), &attached, index, offset] {
        if (!rig) return;
        rig->attachedPosed_ = true;
        const JointPose pose = rig->BonePose(index) * JointPose{offset};
        attached.SetLocalPose({pose.position, pose.rotation, attached.LocalScale()});
    });
    attached_.emplace_back(&attached);
    return attached;
}

void Rig::Show(std::shared_ptr<const Motion> motion, float fadeSeconds) {
    // Without a fade the new motion covers the old ones at once, so it becomes the bottom layer.
    if (fadeSeconds <= 0) DropLayers(layerCount_);
    const Motion& shown = *motion;
    AddLayer({.frameCount = shown.FrameCount(),
              .length = shown.Length(),
              .loops = shown.loops,
              .fadeSeconds = fadeSeconds,
              .motion = std::move(motion)});
    pace = 1;
    PosesChanged();
}

void Rig::AddLayer(Layer layer) {
    if (layerCount_ == 0)
        bottom_ = std::move(layer);
    else
        upper_.push_back(std::move(layer));
    ++layerCount_;
}

void Rig::DropLayers(std::size_t count) {
    if (count == 0) return;
    // With layers A, B and C, dropping 2 moves C, at upper_[1], into bottom_ and erases both upper
    // places, the moved-from one included. Dropping 3 leaves bottom_ empty.
    bottom_ = count < layerCount_ ? std::move(upper_[count - 1]) : Layer{};
    upper_.erase(upper_.begin(), upper_.begin() + static_cast<std::ptrdiff_t>(std::min(count, upper_.size())));
    layerCount_ -= count;
}

void Rig::SetMirrored(bool mirrored) {
    mirrored_ = mirrored;
    PosesChanged();
}

void Rig::Advance(float seconds) {
    // A pose depends only on each layer's frame and weight: a motion held on its last frame changes nothing.
    bool changed = false;
    std::size_t hidden = 0;
    for (std::size_t i = 0; i < layerCount_; ++i) {
        Layer& layer = LayerAt(i);
        const float frameBefore = Motion::HeldFrame(layer.time, layer.frameCount);
        const float weightBefore = layer.weight;
        layer.elapsed += seconds * pace;
        layer.faded += seconds;
        layer.time = layer.loops && layer.length > 0 ? Repeat(layer.elapsed, layer.length) : layer.elapsed;
        layer.weight = layer.faded < layer.fadeSeconds ? SmoothStep(layer.faded / layer.fadeSeconds) : 1;
        // Ends as the newest layer at full weight, since blending with that one replaces
        // everything older. Dropping waits until the loop is over, as it shifts the layers.
        if (layer.weight == 1) hidden = i;
        changed =
            changed || Motion::HeldFrame(layer.time, layer.frameCount) != frameBefore || layer.weight != weightBefore;
    }
    DropLayers(hidden);
    if (changed || hidden > 0) PosesChanged();
}

void Rig::PosesChanged() {
    skinIsCurrent_ = false;
    // The stamp has 8 bits, so 255 is followed by 0. Without the clearing, a bone last worked out
    // 255 changes ago would pass for current.
    if (++poseStamp_ == 0) {
        std::ranges::fill(boneStamps_, 0);
        poseStamp_ = 1;
    }
    if (!std::exchange(attachedPosed_, false)) return;
    std::erase_if(attached_, [](const Ref<Node>& node) { return !node; });
    for (const Ref<Node>& node : attached_) node->PoseSourceChanged();
}

JointPose Rig::LocalPose(int bone) const {
    if (layerCount_ == 0) return skeleton_->BindPose(bone);

    // A mirrored left arm takes the right arm's pose, reflected once the layers are blended.
    const int source = mirrored_ ? skeleton_->bones[bone].twin : bone;
    JointPose pose = bottom_.motion->JointAt(source, bottom_.time);
    for (const Layer& layer : upper_) pose = Blend(pose, layer.motion->JointAt(source, layer.time), layer.weight);
    return mirrored_ ? pose.Mirrored() : pose;
}

JointPose Rig::BonePose(int bone) const {
    if (boneStamps_[bone] == poseStamp_) return bonePoses_[bone];
    const int parent = parents_[bone];
    // The recursion ends at a bone without a parent, and the stamps keep siblings from working out
    // their parent twice.
    bonePoses_[bone] = parent < 0 ? LocalPose(bone) : BonePose(parent) * LocalPose(bone);
    boneStamps_[bone] = poseStamp_;
    return bonePoses_[bone];
}

std::span<const JointPose> Rig::SkinPoses() {
    if (skinIsCurrent_) return skinPoses_;

    const std::vector<Bone>& bones = skeleton_->bones;
    skinPoses_.resize(bones.size());
    // Taking off the bind position makes a point of the model relative to the joint: with a joint
    // bound at height 2, a point at height 3 is 1 above it, and the present pose carries it from
    // there.
    for (int i = 0; i < std::ssize(bones); ++i) skinPoses_[i] = BonePose(i) * JointPose{-bones[i].bindPosition};
    skinIsCurrent_ = true;
    return skinPoses_;
}

}  // namespace wick::anim
