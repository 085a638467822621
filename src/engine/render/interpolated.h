#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace wick::render {

struct InterpolatedList;

/// For a node that moves in fixed steps, which do not keep time with the frames: it and its children are drawn
/// between the last two steps. The node itself is never moved.
class Interpolated : public Component {
public:
    Interpolated();
    ~Interpolated() override;

    /// Where `world`, a pose at or below this node, is drawn.
    Pose Apply(const Pose& world) const;

private:
    friend struct InterpolatedList;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    /// Before each fixed step, live or not.
    void NoteStepStart();

    InterpolatedList* list_ = nullptr;  // the one that calls NoteStepStart, while both are there
    bool stepped_ = false;
    Pose beforeStep_;
    Pose afterStep_;
};

/// The world pose at which a node is drawn.
Pose DrawnPose(const Node& node);

}  // namespace wick::render
