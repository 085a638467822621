#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/motion.h"
#include "engine/scene/component.h"

namespace wick::anim {

/// A skeleton on a model's node. It only remembers which motions are on show and how far they have got: bones are
/// worked out when something draws them or asks where an attached node is.
class Rig : public Component {
public:
    explicit Rig(std::shared_ptr<const Skeleton> skeleton);

    /// A new child of the rig's node that follows a point of a bone, given from the bone's joint in the bind pose.
    /// Throws `std::invalid_argument` for an unknown bone.
    Ref<Node> Attach(std::string name, std::string_view bone, Vec3 offset = {});

    /// Starts `motion` from its first frame, over what is on show, which goes on playing as it fades.
    void Show(std::shared_ptr<const Motion> motion, float fadeSeconds);
    void SetMirrored(bool mirrored);
    void Advance(float seconds);

    /// Seconds of motion shown for each second played, so that a loop of strides can keep up with a figure that the
    /// game moves faster or slower than the stride was made for. Fades keep to the clock, and so do the clip's events
    /// and root motion, which its player keeps. Showing a motion sets it back to 1, so that a new one meets its events.
    float pace = 1;

    /// In the space of the rig's node.
    JointPose BonePose(int bone) const;
    /// For each bone, from the bind pose to the present one. Valid until the next call.
    std::span<const JointPose> SkinPoses();
    const Skeleton& Bones() const { return *skeleton_; }

private:
    struct Layer {
        // The motion's, kept here so that advancing reads the layer alone.
        int frameCount = 0;
        float length = 0;
        bool loops = false;
        float fadeSeconds = 0;
        float elapsed = 0;  // of the motion, at the paces it has been shown at
        float faded = 0;    // seconds since it began to show
        float time = 0;
        float weight = 0;
        std::shared_ptr<const Motion> motion{};
    };

    /// Oldest first.
    Layer& LayerAt(std::size_t i) { return i == 0 ? bottom_ : upper_[i - 1]; }
    void AddLayer(Layer layer);
    /// Drops the oldest `count` layers.
    void DropLayers(std::size_t count);
    JointPose LocalPose(int bone) const;
    /// What is on show has changed: every bone, and so every attached node, is worked out again when next asked for.
    /// Advancing calls it only when some layer has moved to another frame or weight.
    void PosesChanged();

    // What advancing reads and writes comes first, beside `pace`, so that a frame's advance touches few lines.
    // A bone is current while its stamp equals poseStamp_, which PosesChanged moves on: so it lets go of every bone
    // without writing to them. When the stamp comes round again, the bones' stamps are cleared.
    uint8_t poseStamp_ = 1;
    bool mirrored_ = false;
    // attachedPosed_: some attached node has asked for its bone since the last PosesChanged, and so may be current;
    // while it is false every attached node is still stale from the last call, as a node is only made current
    // through its pose source.
    bool attachedPosed_ = false;
    bool skinIsCurrent_ = false;
    // The layers: the oldest in the rig itself, so that a rig showing one motion advances without reading anything
    // else, and those that fade in over it in upper_, oldest first.
    std::size_t layerCount_ = 0;
    Layer bottom_;
    std::vector<Layer> upper_;

    std::shared_ptr<const Skeleton> skeleton_;
    std::vector<int> parents_;  // of each bone, as in the skeleton, side by side for the walk up from a bone
    std::vector<Ref<Node>> attached_;
    // Each bone in the rig's space, kept from the first time it is asked for until PosesChanged.
    mutable std::vector<JointPose> bonePoses_;
    mutable std::vector<uint8_t> boneStamps_;  // 0 is never a pose stamp
    std::vector<JointPose> skinPoses_;
};

}  // namespace wick::anim
