#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

namespace wick::physics {
namespace {

constexpr int kMaxSweepIterations = 16;
// Rounding leaves a sliding sphere closing on its surface by less than this in a step.
constexpr float kLeastApproach = 1e-6f;

Vec3 Abs(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

Vec3 Clamped(Vec3 v, Vec3 limit) {
    return {Clamp(v.x, -limit.x, limit.x), Clamp(v.y, -limit.y, limit.y), Clamp(v.z, -limit.z, limit.z)};
}

// The axis along which a point inside a box is nearest to leaving it.
int ShallowestAxis(Vec3 depth) {
    return depth.y <= depth.x && depth.y <= depth.z ? 1 : depth.x <= depth.z ? 0 : 2;
}

Separation FromBox(Vec3 point, Vec3 halfExtents) {
    const Vec3 outside = point - Clamped(point, halfExtents);
    if (const float distance = outside.Length(); distance > 0) return {distance, outside / distance};

    const Vec3 depth = halfExtents - Abs(point);
    const int axis = ShallowestAxis(depth);
    Vec3 normal;
    normal[axis] = point[axis] < 0 ? -1.0f : 1.0f;
    return {-depth[axis], normal};
}

// FromBox's distance alone, worked out by the same sums.
float DistanceFromBox(Vec3 point, Vec3 halfExtents) {
    const Vec3 outside = point - Clamped(point, halfExtents);
    if (const float distance = outside.Length(); distance > 0) return distance;

    const Vec3 depth = halfExtents - Abs(point);
    return -depth[ShallowestAxis(depth)];
}

Separation FromRing(Vec3 point, float radius) {
    const float fromAxis = std::hypot(point.x, point.z);
    return {radius - fromAxis, fromAxis > 0 ? Vec3{-point.x, 0, -point.z} / fromAxis : Vec3{1, 0, 0}};
}

// Solves |start + t * travel| = reach in the horizontal plane.
std::optional<float> SweepRing(Vec3 start, Vec3 travel, float reach) {
    const Vec2 from{start.x, start.z};
    const Vec2 along{travel.x, travel.z};
    const float a = Dot(along, along);
    const float b = Dot(from, along);
    const float c = Dot(from, from) - reach * reach;
    if (c >= 0) return b > 0 ? std::optional(0.0f) : std::nullopt;
    if (a == 0) return std::nullopt;
    const float fraction = (std::sqrt(b * b - a * c) - b) / a;
    return fraction <= 1 ? std::optional(fraction) : std::nullopt;
}

}  // namespace

Shape Shape::Box(Vec3 centre, Quat rotation, Vec3 size) {
    const Vec3 halfExtents = Abs(size) * 0.5f;
    return {.centre = centre, .rotation = rotation, .halfExtents = halfExtents, .reach = halfExtents.Length()};
}

Shape Shape::Sphere(Vec3 centre, float radius) {
    return {.centre = centre, .radius = radius, .reach = radius};
}

Shape Shape::Capsule(Vec3 centre, Quat rotation, float radius, float height) {
    const Vec3 spine{0, std::max(height * 0.5f - radius, 0.0f), 0};
    return {.centre = centre, .rotation = rotation, .halfExtents = spine, .radius = radius, .reach = spine.y + radius};
}

Shape Shape::Ring(Vec3 centre, float radius) {
    return {.centre = centre, .radius = radius, .isRing = true};
}

Separation Shape::SeparationFrom(Vec3 point) const {
    if (isRing) return FromRing(point - centre, radius);
    const Separation local = FromBox(rotation.Inverse() * (point - centre), halfExtents);
    return {local.distance - radius, rotation * local.normal};
}

// SeparationFrom's distance, without the normal that it would turn back into world space.
bool Shape::Touches(Vec3 sphereCentre, float sphereRadius) const {
    if (!MayTouch(sphereCentre, sphereRadius)) return false;
    const float distance = isRing ? FromRing(sphereCentre - centre, radius).distance
                                  : DistanceFromBox(rotation.Inverse() * (sphereCentre - centre), halfExtents) - radius;
    return distance <= sphereRadius + kSkin;
}

// A convex shape lies wholly behind the plane at its nearest point, so advancing to that plane never overshoots.
std::optional<float> Shape::Sweep(Vec3 start, Vec3 travel, float sphereRadius) const {
    if (isRing) return SweepRing(start - centre, travel, radius - sphereRadius);
    if (!MayMeet(start, travel, sphereRadius)) return std::nullopt;

    float fraction = 0;
    for (int i = 0; i < kMaxSweepIterations; ++i) {
        const auto [distance, normal] = SeparationFrom(start + travel * fraction);
        const float gap = distance - sphereRadius;
        const float approach = -Dot(normal, travel);
        if (approach <= kLeastApproach) return std::nullopt;
        if (gap <= kSkin * 0.5f) return fraction;
        fraction += gap / approach;
        if (fraction > 1) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace wick::physics
