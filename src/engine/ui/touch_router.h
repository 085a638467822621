#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace wick::ui {

/// The boxes of every live canvas, from the bottom up.
std::vector<Placed> ArrangeAll();

/// What a finger at some pixel would reach. A box that only blocks gives `blocked` and no node.
struct Reach {
    Ref<Node> pressed, dragged;
    bool blocked = false;
};

Reach ReachAt(std::span<const Placed> boxes, Vec2 pixel);

/// What a press at some pixel lands on, from the top down: the canvases above the immediate-mode layer, that layer's
/// controls as they were last drawn, the canvases below it, and else the world.
TouchOwner OwnerAt(std::span<const Placed> boxes, Vec2 pixel);

/// Settles what each press belongs to (see `TouchOwner`), and turns the first finger down on a canvas into the
/// presses, clicks and drags of its widgets. There is one for the run.
class TouchRouter {
public:
    TouchRouter();

private:
    void Route(const InputEvent& event);
    void Claim(const InputEvent& press);
    void Begin();
    void Move(Vec2 from);
    void End(bool cancelled);
    void SetInside(bool inside);
    void Release();
    Pointer PointerIn(const Node& node, Vec2 from) const;

    std::vector<Placed> boxes_;
    std::optional<int> finger_;
    Vec2 start_, at_;  // pixels from the top left
    Reach target_;
    bool inside_ = false, dragging_ = false;
};

}  // namespace wick::ui
