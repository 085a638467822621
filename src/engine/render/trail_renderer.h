#pragma once

#include <deque>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace wick::render {

/// A ribbon along the path that its node has just taken. Disabling it forgets the path.
class TrailRenderer : public Component {
public:
    struct Point {
        Vec3 position;
        float age = 0;  // seconds
    };

    void Clear() { points_.clear(); }
    /// Newest first.
    const std::deque<Point>& Points() const { return points_; }

    float time = 0.35f;  // seconds that a point lasts
    float startWidth = 0.12f;
    float endWidth = 0.02f;
    Color startColor{1, 1, 1, 0.6f};
    Color endColor{1, 1, 1, 0};
    MaterialPtr material;  // none draws the colours blended

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    std::deque<Point> points_;
};

}  // namespace wick::render
