#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace wick::render {

/// For a node that moves in fixed steps, which do not keep time with the frames: it and its children are drawn
/// between the last two steps. The node itself is never moved.
class Interpolated : public Component {
public:
    Interpolated();

    /// Where `world`, a pose at or below this node, is drawn.
    Pose Apply(const Pose& world) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    Pose beforeStep_;
    Pose afterStep_;
    bool stepped_ = false;
};

/// The world pose at which a node is drawn.
Pose DrawnPose(const Node& node);

}  // namespace wick::render
