#pragma once

#include <optional>

#include "engine/base/maths.h"

namespace wick::physics {

// Gaps smaller than this, in metres, count as touching.
inline constexpr float kSkin = 1e-3f;

struct Separation {
    float distance;  // negative inside the shape
    Vec3 normal;     // the shortest way out of, or away from, the shape
};

// A volume in world space. Boxes, spheres and capsules are all one thing, a box with a rounded skin; a ring is
// everything further than `radius` from an upright axis.
struct Shape {
    static Shape Box(Vec3 centre, Quat rotation, Vec3 size);
    static Shape Sphere(Vec3 centre, float radius);
    static Shape Capsule(Vec3 centre, Quat rotation, float radius, float height);
    static Shape Ring(Vec3 centre, float radius);

    Separation SeparationFrom(Vec3 point) const;
    bool Touches(Vec3 sphereCentre, float sphereRadius) const;
    // The fraction of `travel` after which a sphere moving from `start` runs into the shape.
    std::optional<float> Sweep(Vec3 start, Vec3 travel, float sphereRadius) const;

    Vec3 centre;
    Quat rotation;
    Vec3 halfExtents;
    float radius = 0;
    float reach = 0;  // of the smallest sphere about `centre` that holds the shape; none bounds a ring
    bool isRing = false;
};

}  // namespace wick::physics
