#pragma once

#include <functional>
#include <vector>

#include "engine/render/image.h"
#include "vectors.h"

namespace wick::bake {

/// A picture to paint on with smooth-edged strokes. Positions are pixels from the top left.
class Canvas {
public:
    Canvas(int width, int height, Rgba fill = Rgba(0));

    /// Gives every pixel the colour of its centre, passed as shares of the width and height.
    void Shade(const std::function<Rgba(vec2 share)>& colorAt);
    /// A stroke with round ends; `softness` is the width of its edge.
    void Stroke(vec2 from, vec2 to, float radius, Rgba color, float softness = 1);
    void Dot(vec2 centre, float radius, Rgba color) { Stroke(centre, centre, radius, color); }
    void Box(vec2 topLeft, vec2 size, Rgba color);
    /// Painting outside the columns from `left` up to `right` is ignored.
    void Confine(int left, int right);

    render::Image ToImage() const;

private:
    void Paint(vec2 low, vec2 high, Rgba color, const std::function<float(vec2)>& coverageAt);

    int width_;
    int height_;
    int left_ = 0;
    int right_;
    std::vector<Rgba> pixels_;  // straight alpha
};

}  // namespace wick::bake
