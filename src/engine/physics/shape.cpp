#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

namespace wick::physics {
namespace {

constexpr int kMaxSweepIterations = 16;
// Rounding leaves a sliding sphere closing on its surface by less than this in a step.
constexpr float kLeastApproach = 1e-6f;
// What a shape's reach is widened by before it passes over a sphere: in metres, and as a share of the reach, the
// sphere's radius and the travel. Rounding in the exact tests stays far below this anywhere within some kilometres of
// the origin, so a pair passed over could never have been found touching.
constexpr float kReachMargin = 1e-3f;
constexpr float kReachShare = 1e-4f;

Vec3 Abs(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

Vec3 Clamped(Vec3 v, Vec3 limit) {
    return {Clamp(v.x, -limit.x, limit.x), Clamp(v.y, -limit.y, limit.y), Clamp(v.z, -limit.z, limit.z)};
}

Separation FromBox(Vec3 point, Vec3 halfExtents) {
    const Vec3 outside = point - Clamped(point, halfExtents);
    if (const float distance = outside.Length(); distance > 0) return {distance, outside / distance};

    const Vec3 depth = halfExtents - Abs(point);
    const int axis = depth.y <= depth.x && depth.y <= depth.z ? 1 : depth.x <= depth.z ? 0 : 2;
    Vec3 normal;
    normal[axis] = point[axis] < 0 ? -1.0f : 1.0f;
    return {-depth[axis], normal};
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

// The cheap tests before the exact ones: whether a sphere of radius `gap`, standing at a point or moving along a
// segment, stays clear of the sphere that holds the shape. They may keep pairs that do not touch, and never pass over
// one that does.
float ReachLimit(const Shape& shape, float gap, float travelled) {
    const float widest = shape.reach + gap;
    return widest + kReachMargin + (widest + travelled) * kReachShare;
}

bool IsOutOfReach(const Shape& shape, Vec3 point, float gap) {
    const float limit = ReachLimit(shape, gap, 0);
    return !shape.isRing && (point - shape.centre).LengthSquared() > limit * limit;
}

bool IsOutOfReach(const Shape& shape, Vec3 start, Vec3 travel, float gap) {
    if (shape.isRing) return false;
    const float lengthSquared = travel.LengthSquared();
    const float along = lengthSquared > 0 ? Clamp01(Dot(shape.centre - start, travel) / lengthSquared) : 0.0f;
    const float limit = ReachLimit(shape, gap, std::sqrt(lengthSquared));
    return (start + travel * along - shape.centre).LengthSquared() > limit * limit;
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

bool Shape::Touches(Vec3 sphereCentre, float sphereRadius) const {
    if (IsOutOfReach(*this, sphereCentre, sphereRadius + kSkin)) return false;
    return SeparationFrom(sphereCentre).distance <= sphereRadius + kSkin;
}

// A convex shape lies wholly behind the plane at its nearest point, so advancing to that plane never overshoots.
std::optional<float> Shape::Sweep(Vec3 start, Vec3 travel, float sphereRadius) const {
    if (isRing) return SweepRing(start - centre, travel, radius - sphereRadius);
    if (IsOutOfReach(*this, start, travel, sphereRadius + kSkin)) return std::nullopt;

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
