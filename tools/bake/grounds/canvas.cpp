/*
 * Paints antialiased shapes in software. A shape gives Paint a bounding box and a function for how
 * much of a pixel it covers, and Paint does the clipping and blending. Shade writes pixels
 * directly, so it ignores Confine and replaces what was there.
 */
#include "canvas.h"

#include <algorithm>

namespace wick::bake {

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), right_(width), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Canvas::Shade(const std::function<Rgba(vec2)>& colorAt) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) pixels_[y * width_ + x] = colorAt((vec2(x, y) + 0.5f) / vec2(width_, height_));
}

void Canvas::Stroke(vec2 from, vec2 to, float radius, Rgba color, float softness) {
    const vec2 along = to - from;
    // The floor keeps a dot, whose ends coincide, from dividing by zero.
    const float lengthSquared = std::max(glm::dot(along, along), 1e-6f);
    const float reach = radius + softness;
    Paint(glm::min(from, to) - reach, glm::max(from, to) + reach, color, [&](vec2 point) {
        const vec2 nearest = from + along * std::clamp(glm::dot(point - from, along) / lengthSquared, 0.0f, 1.0f);
        // Coverage is a half at the radius itself and fades over `softness`: with radius 3 and
        // softness 1, a distance of 3.25 gives 0.25.
        return (radius - glm::distance(point, nearest)) / softness + 0.5f;
    });
}

void Canvas::Box(vec2 topLeft, vec2 size, Rgba color) {
    Paint(topLeft - 1.0f, topLeft + size + 1.0f, color, [&](vec2 point) {
        // The distance to the nearest edge, negative outside the box.
        const vec2 inside = glm::min(point - topLeft, topLeft + size - point);
        return std::min(inside.x, inside.y) + 0.5f;
    });
}

void Canvas::Confine(int left, int right) {
    left_ = left;
    right_ = right;
}

void Canvas::Paint(vec2 low, vec2 high, Rgba color, const std::function<float(vec2)>& coverageAt) {
    const glm::ivec2 from = glm::max(glm::ivec2(low), glm::ivec2(left_, 0));
    const glm::ivec2 to = glm::min(glm::ivec2(high) + 1, glm::ivec2(right_, height_));
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const float alpha = color.a * std::clamp(coverageAt(vec2(x, y) + 0.5f), 0.0f, 1.0f);
            // Skipping this also keeps `total` above 0 for the division below.
            if (alpha <= 0) continue;
            Rgba& pixel = pixels_[y * width_ + x];
            const float total = alpha + pixel.a * (1 - alpha);
            // With straight alpha, the new colour weighs alpha / total. Over a clear pixel that is
            // 1, so the hidden fill colour does not tint the edge; 0.5 over 0.5 gives a total of
            // 0.75 and a weight of two thirds.
            pixel = Rgba(glm::mix(Rgb(pixel), Rgb(color), alpha / total), total);
        }
    }
}

render::Image Canvas::ToImage() const {
    render::Image image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgba pixel = pixels_[y * width_ + x];
            image.Set(x, y, {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    return image;
}

}  // namespace wick::bake
