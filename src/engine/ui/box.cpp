/*
 * Works out a box's rectangle from its parent's size, its anchors and, where fitted, its widgets'
 * measured content.
 */
#include "engine/ui/box.h"

#include "engine/ui/widget.h"

namespace wick::ui {

void Box::Place(Anchor anchor, Vec2 offset, Vec2 extent) {
    anchorMin = anchorMax = pivot = {Across(anchor), Down(anchor)};
    position = offset;
    size = extent;
}

void Box::Fill(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Insets of 10 left and 30 right give position -10 and size -40: in a parent 200 wide, the box
    // runs from 10 to 170.
    position = Vec2{left - right, top - bottom} / 2;
    size = {-left - right, -top - bottom};
}

Vec2 Box::WantedSize(float width) const {
    if (!fitWidth && !fitHeight) return size;
    Vec2 content;
    ForEachWidget(node(), [&](Widget& widget) {
        const Vec2 measured = widget.Measure(width);
        content = {std::max(content.x, measured.x), std::max(content.y, measured.y)};
    });
    return {fitWidth ? content.x : size.x, fitHeight ? content.y : size.y};
}

Rect Box::AnchoredIn(Vec2 parentSize) const {
    const Vec2 span = (anchorMax - anchorMin) * parentSize;
    const Vec2 wanted = WantedSize(span.x + size.x);
    // A fitted side takes the content's measure alone; adding the span would stretch it with the
    // parent.
    const Vec2 extent = wanted + Vec2{fitWidth ? 0 : span.x, fitHeight ? 0 : span.y};
    const Vec2 corner = anchorMin * parentSize + span * pivot + position - extent * pivot;
    return {corner.x, corner.y, extent.x, extent.y};
}

}  // namespace wick::ui
