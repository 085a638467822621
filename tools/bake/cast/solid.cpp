/*
 * Answers how far a point is from a solid or a whole part, below 0 inside. A solid first takes the
 * point into its own frame and then measures it against its shape; a part folds its solids
 * together in the order they are listed, so moving a cut before an added solid changes the result.
 */
#include "bake/cast/solid.h"

namespace wick::bake {
namespace {

constexpr float kFar = 10;

// Exact for a sphere and an estimate otherwise: with radii of 2 and a point 4 away, `scaled` is 2,
// `slope` is 1 and the answer 2. At the centre the slope is 0, which would divide 0 by 0.
float ToEgg(Vec3 p, Vec3 radii) {
    const Vec3 inverse{1 / radii.x, 1 / radii.y, 1 / radii.z};
    const float scaled = (p * inverse).Length();
    const float slope = (p * inverse * inverse).Length();
    return slope > 0 ? scaled * (scaled - 1) / slope : -std::min({radii.x, radii.y, radii.z});
}

float ToCone(Vec3 p, Vec3 tip, float baseRadius, float tipRadius) {
    const float along = Clamp01(Dot(p, tip) / tip.LengthSquared());
    return Distance(p, tip * along) - Lerp(baseRadius, tipRadius, along);
}

// The box shrinks by `rounding` and is then grown by it, so round edges don't change its outer
// size.
float ToBox(Vec3 p, Vec3 half, float rounding) {
    const Vec3 out = Vec3{std::abs(p.x), std::abs(p.y), std::abs(p.z)} - half + kOne * rounding;
    const Vec3 outside{std::max(out.x, 0.0f), std::max(out.y, 0.0f), std::max(out.z, 0.0f)};
    return outside.Length() + std::min(std::max({out.x, out.y, out.z}), 0.0f) - rounding;
}

float ToRing(Vec3 p, Vec3 size) {
    const float angle = std::atan2(p.z / size.z, p.x / size.x);
    return Distance(p, {size.x * std::cos(angle), 0, size.z * std::sin(angle)}) - size.y;
}

// Where both distances are equal the result drops by a quarter of `blend`; once they differ by
// `blend` or more it is the plain minimum.
float SmoothMin(float a, float b, float blend) {
    if (blend <= 0) return std::min(a, b);
    const float overlap = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - overlap * overlap * blend / 4;
}

}  // namespace

float Solid::DistanceTo(Vec3 point) const {
    if (mirrored) point.x = -point.x;
    const Vec3 p = frame.rotation.Inverse() * (point - frame.position);
    switch (shape) {
        case Shape::Egg: return ToEgg(p, size);
        case Shape::Cone: return ToCone(p, tip, size.x, size.y);
        case Shape::Box: return ToBox(p, size, rounding);
        case Shape::Ring: return ToRing(p, size);
    }
    return kFar;
}

float Solid::Reach() const {
    return tip.Length() + size.Length() + blend;
}

float Part::DistanceTo(Vec3 point) const {
    float distance = kFar;
    for (const Solid& solid : solids) {
        const float own = solid.DistanceTo(point);
        if (solid.use == Solid::Use::Add)
            distance = SmoothMin(distance, own, solid.blend);
        else
            distance = -SmoothMin(-distance, solid.use == Solid::Use::Cut ? own : -own, solid.blend);
    }
    return distance;
}

}  // namespace wick::bake
