#pragma once

#include <optional>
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

Reach ReachAt(const std::vector<Placed>& boxes, Vec2 pixel);

/// Turns the first finger down into the presses, clicks and drags of widgets. There is one for the run.
class TouchRouter {
public:
    TouchRouter();

private:
    void Route(const InputEvent& event);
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
