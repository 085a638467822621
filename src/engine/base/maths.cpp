/*
 * Computes the stepping, wrapping, angle, rotation and pose functions, none of which keeps state
 * between calls. Rotations build on each other: LookRotation goes through FromAxes or FromTo, Lerp
 * and Slerp meet in Blend, and RotateTowards measures with Angle and then calls Slerp. Many
 * functions test for input without a direction or size, such as a zero vector or scale, and return
 * a defined value instead of dividing by zero.
 */
#include "engine/base/maths.h"

#include <limits>

namespace wick {
namespace {

// An axis scaled to 0 can't be undone; it gives 0 rather than infinity or not-a-number.
Vec3 DivideOrZero(Vec3 v, Vec3 by) {
    return {by.x != 0 ? v.x / by.x : 0, by.y != 0 ? v.y / by.y : 0, by.z != 0 ? v.z / by.z : 0};
}

// The weights need not add up to 1, since the result is normalized.
Quat Blend(Quat a, float weightA, Quat b, float weightB) {
    return Quat{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                a.w * weightA + b.w * weightB}
        .Normalized();
}

// The axes must be unit length and perpendicular. Each branch yields the quaternion times four
// times its chosen component, a factor that Normalized removes: the unturned axes have trace 3 and
// give {0, 0, 0, 4}, hence w = 1.
Quat FromAxes(Vec3 right, Vec3 up, Vec3 forward) {
    // Build on the largest component, for precision.
    const float trace = right.x + up.y + forward.z;
    if (trace > 0) return Quat{up.z - forward.y, forward.x - right.z, right.y - up.x, 1 + trace}.Normalized();
    if (right.x >= up.y && right.x >= forward.z) {
        return Quat{1 + right.x - up.y - forward.z, right.y + up.x, right.z + forward.x, up.z - forward.y}.Normalized();
    }
    if (up.y > forward.z) {
        return Quat{right.y + up.x, 1 + up.y - right.x - forward.z, up.z + forward.y, forward.x - right.z}.Normalized();
    }
    return Quat{right.z + forward.x, up.z + forward.y, 1 + forward.z - right.x - up.y, right.y - up.x}.Normalized();
}

/// Rounding must not turn an angle of 0 into 359.99997.
float ToPositiveDegrees(float radians) {
    const float degrees = radians * kRadToDeg;
    // -90 becomes 270, but -0.00005 becomes 0.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Repeat(-30, 360) gives 330. A tiny negative value can round up to `length` itself, and a
    // `length` of 0 gives not-a-number; both fail the test and return 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, returned as
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

// Evaluates the exact solution of the spring's motion, so for a fixed target, splitting the time
// into more steps changes the result only by rounding. The lower bound on `smoothSeconds` avoids a
// division by zero.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds) {
    const float frequency = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-frequency * deltaSeconds);
    const float offset = from - to;
    const float drift = (velocity + frequency * offset) * deltaSeconds;
    velocity = (velocity - frequency * drift) * decay;
    return to + (offset + drift) * decay;
}

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped as double because float cannot hold the largest int: it would round up to
    // 2147483648, which is out of range for the cast.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > kVectorTolerance ? *this / length : Vec2{};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for 0 matters when `maxStep` is negative: the first test then fails even at the
    // target, and the division would be by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return v.LengthSquared() > maxLength * maxLength ? v.Normalized() * maxLength : v;
}

Vec3 Project(Vec3 v, Vec3 axis) {
    const Vec3 direction = axis.Normalized();
    return direction * Dot(v, direction);
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(from.LengthSquared() * to.LengthSquared());
    // Rounding can push the cosine just past 1, where acos gives not-a-number.
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

float Angle(Vec2 from, Vec2 to) {
    return Angle(Vec3{from.x, from.y, 0}, Vec3{to.x, to.y, 0});
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // From kForward to kRight about kUp is 90, and the reverse is -90. Exactly opposite vectors
    // have no cross product and give 180.
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Quat::Euler(float x, float y, float z) {
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    // Without a usable axis the sine part would vanish and leave a quaternion that is not of unit
    // length.
    if (degrees == 0 || axis == Vec3{}) return {};
    const float half = degrees * kDegToRad / 2;
    const Vec3 scaled = axis.Normalized() * std::sin(half);
    return {scaled.x, scaled.y, scaled.z, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    const Vec3 right = Cross(up, forward).Normalized();
    // `right` is zero when `forward` is zero or parallel to `up`. For a zero `forward`, FromTo
    // gets cosine 0 and no axis, which yields no turn.
    if (right == Vec3{}) return FromTo(kForward, forward);
    return FromAxes(right, Cross(forward, right), forward);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = Dot(from, to);
    // Opposite vectors leave the cross product too short to name an axis, so any perpendicular one
    // serves: made with kRight, or with kUp if `from` lies close to kRight.
    if (cosine < -0.999999f) return AngleAxis(180, Cross(from, std::abs(from.x) < 0.9f ? kRight : kUp));
    const Vec3 axis = Cross(from, to);
    // Adding 1 to the cosine and normalizing halves the angle without trigonometry: kForward to
    // kRight gives {0, 1, 0, 1}, which normalizes to a 90 degree turn about y.
    return Quat{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Vec3 Quat::EulerAngles() const {
    const Vec3 right = *this * kRight, up = *this * kUp, forward = *this * kForward;
    const float level = std::hypot(forward.x, forward.z);
    // A positive turn about x lowers the forward axis, hence the minus sign.
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-5f) return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 1e-12f ? Quat{x / length, y / length, z / length, w / length} : Quat{};
}

float Angle(Quat a, Quat b) {
    const Quat between = a.Inverse() * b;
    // A quaternion and its negation are the same turn, so the sign of w is dropped and the result
    // stays within 0 to 180. Unlike acos, atan2 stays precise for small angles.
    return 2 * std::atan2(Vec3{between.x, between.y, between.z}.Length(), std::abs(between.w)) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A negative dot product means the long way round; negating the weight of `to` takes the short
    // one.
    return Blend(from, 1 - t, to, Dot(from, to) < 0 ? -t : t);
}

Quat Slerp(Quat from, Quat to, float t) {
    const float cosine = Dot(from, to);
    // Nearly equal rotations make `arc` close to 0. At exactly 0 both sine weights would vanish
    // and Blend would return no turn at all.
    if (std::abs(cosine) > 0.9995f) return Lerp(from, to, t);
    t = Clamp01(t);
    const float arc = std::acos(std::abs(cosine));
    return Blend(from, std::sin((1 - t) * arc), to, std::copysign(std::sin(t * arc), cosine));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 Pose::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse order: translation, rotation, then scale.
    return DivideOrZero(rotation.Inverse() * (world - position), scale);
}

Pose Pose::Relative(const Pose& world) const {
    return {InverseTransformPoint(world.position), rotation.Inverse() * world.rotation,
            DivideOrZero(world.scale, scale)};
}

}  // namespace wick
