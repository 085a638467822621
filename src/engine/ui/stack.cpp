/*
 * Lays active children out in a line, doing the sums with x along the stack. Oriented turns sizes
 * into that form and back again, and Arrange relies on Measure for the room left over.
 */
#include "engine/ui/stack.h"

namespace wick::ui {

Vec2 Stack::OrientedSizeOf(const Box& child, float width) const {
    return Oriented(child.WantedSize(child.size.x > 0 ? child.size.x : width - 2 * padding.x));
}

Vec2 Stack::Measure(float width) const {
    const std::vector<Box*> children = ActiveChildBoxes(node());
    // Starts one spacing short, since each child adds one and n children have n - 1 gaps.
    Vec2 total{children.empty() ? 0 : -spacing, 0};
    for (const Box* child : children) {
        const Vec2 wanted = OrientedSizeOf(*child, width);
        total = {total.x + wanted.x + spacing, std::max(total.y, wanted.y)};
    }
    return Oriented(total) + padding * 2;
}

void Stack::Arrange(Vec2 size) {
    const std::vector<Box*> children = ActiveChildBoxes(node());
    const Vec2 room = Oriented(size - padding * 2);
    const Vec2 bias = Oriented({Across(alignment), Down(alignment)});
    const float spare = Oriented(size - Measure(size.x)).x;
    float growth = 0;
    for (const Box* child : children) growth += child->grow;

    // Growing children use up the spare room, so alignment shifts the line only when none grows.
    float cursor = growth > 0 ? 0 : spare * bias.x;
    for (Box* child : children) {
        Vec2 extent = OrientedSizeOf(*child, size.x);
        // With 60 spare, grow values of 1 and 2 add 20 and 40.
        if (child->grow > 0) extent.x += spare * child->grow / growth;
        if (extent.y <= 0) extent.y = room.y;
        const Vec2 corner = padding + Oriented({cursor, (room.y - extent.y) * bias.y});
        child->area = {corner.x, corner.y, Oriented(extent).x, Oriented(extent).y};
        cursor += extent.x + spacing;
    }
}

}  // namespace wick::ui
