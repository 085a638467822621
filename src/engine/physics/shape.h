#pragma once

#include <cmath>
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

    // The cheap tests that Touches and Sweep make first, for a caller that would rather pass over a far shape before
    // looking at anything else: false only where Touches, or Sweep, is false too. Written as negations, so that a NaN
    // leaves the decision to the exact test.
    bool MayTouch(Vec3 sphereCentre, float sphereRadius) const;
    bool MayMeet(Vec3 start, Vec3 travel, float sphereRadius) const;

    Vec3 centre;
    Quat rotation;
    Vec3 halfExtents;
    float radius = 0;
    float reach = 0;  // of the smallest sphere about `centre` that holds the shape; none bounds a ring
    bool isRing = false;
};

// What a shape's reach is widened by, or a ring's hole narrowed by, before it passes over a sphere: in metres, and as
// a share of the reach or the ring's radius, the sphere's radius and the travel. Rounding in the exact tests stays far
// below this anywhere within some kilometres of the origin, so a pair passed over could never have been found touching.
inline constexpr float kReachMargin = 1e-3f;
inline constexpr float kReachShare = 1e-4f;

namespace detail {

// How far from the shape's centre a sphere of radius `gap`, standing still or moving `travelled` metres, may be while
// it could still touch the shape.
inline float ReachLimit(const Shape& shape, float gap, float travelled) {
    const float widest = shape.reach + gap;
    return widest + kReachMargin + (widest + travelled) * kReachShare;
}

}  // namespace detail

inline bool Shape::MayTouch(Vec3 sphereCentre, float sphereRadius) const {
    const Vec3 offset = sphereCentre - centre;
    const float gap = sphereRadius + kSkin;
    if (isRing) {
        // Clear of the ring's hole by more than rounding in its exact test could ever hide.
        const float clear = radius - gap - (kReachMargin + (radius + gap) * kReachShare);
        return !(clear > 0 && offset.x * offset.x + offset.z * offset.z < clear * clear);
    }
    const float limit = detail::ReachLimit(*this, gap, 0);
    return !(offset.LengthSquared() > limit * limit);
}

inline bool Shape::MayMeet(Vec3 start, Vec3 travel, float sphereRadius) const {
    if (isRing) return true;
    const float lengthSquared = travel.LengthSquared();
    const float along = lengthSquared > 0 ? Clamp01(Dot(centre - start, travel) / lengthSquared) : 0.0f;
    const float limit = detail::ReachLimit(*this, sphereRadius + kSkin, std::sqrt(lengthSquared));
    return !((start + travel * along - centre).LengthSquared() > limit * limit);
}

}  // namespace wick::physics
