#pragma once

#include "engine/ui/widget.h"

namespace wick::ui {

enum class Axis { Horizontal, Vertical };

constexpr float Along(Axis axis, Vec2 v) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

/// Sets the box's active children side by side, or one under another, each at its own size. A child with no size
/// across the stack is stretched, and one that grows shares what room is left along it.
class Stack : public Widget {
public:
    Vec2 Measure(float width) const override;
    void Arrange(Vec2 size) override;

    Axis axis = Axis::Horizontal;
    float spacing = 0;
    Vec2 padding;
    Anchor alignment = Anchor::Centre;

private:
    /// Swaps x and y in a column, so that x always runs along the stack.
    Vec2 Oriented(Vec2 v) const { return axis == Axis::Horizontal ? v : Vec2{v.y, v.x}; }
    Vec2 OrientedSizeOf(const Box& child, float width) const;
};

}  // namespace wick::ui
