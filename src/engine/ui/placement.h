#pragma once

#include <optional>

#include "engine/base/maths.h"

namespace wick::ui {

/// Takes points of a box to window pixels from the top left: a turn, an even scale and a shift.
struct Placement {
    Vec2 origin;
    Vec2 xAxis{1, 0};

    Vec2 Turn(Vec2 v) const { return xAxis * v.x + Vec2{-xAxis.y, xAxis.x} * v.y; }
    Vec2 ToWindow(Vec2 point) const { return origin + Turn(point); }
    /// None for a box scaled to nothing: it covers no pixel, so no touch lands in it.
    std::optional<Vec2> FromWindow(Vec2 pixel) const {
        const float squaredScale = xAxis.LengthSquared();
        if (!(squaredScale > 0)) return std::nullopt;
        const Vec2 offset = pixel - origin;
        return Vec2{Dot(offset, xAxis), Dot(offset, {-xAxis.y, xAxis.x})} / squaredScale;
    }
    float Scale() const { return xAxis.Length(); }

    /// The upright rectangle of the window that holds a box of that size.
    Rect Bounds(Vec2 size) const {
        const Vec2 across = Turn({size.x, 0}), down = Turn({0, size.y});
        const Vec2 extent{std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
        const Vec2 corner = ToWindow(size / 2) - extent / 2;
        return {corner.x, corner.y, extent.x, extent.y};
    }
};

/// Empty, with no negative side, when they do not meet.
inline Rect Overlap(Rect a, Rect b) {
    const Vec2 low{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 high{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
    return {low.x, low.y, std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)};
}

inline bool IsEmpty(Rect rect) {
    return rect.width <= 0 || rect.height <= 0;
}

}  // namespace wick::ui
