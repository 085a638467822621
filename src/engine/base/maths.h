#pragma once

// Single precision and left-handed: x right, y up, z forward. Angles are in degrees.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace wick {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kVectorTolerance = 1e-5f;  // vectors nearer than this are equal

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// Unlike std::clamp, well defined when the bounds are crossed.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
/// Eases 0..1 in and out.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}
float MoveTowards(float from, float to, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn, -180 to 180.
float DeltaAngle(float from, float to);
/// Critically damped approach; `velocity` carries over between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds);
/// Halves go to the even neighbour. Not-a-number gives 0, and what is out of range the nearest end.
int RoundToInt(float value);

struct Vec2 {
    float x = 0, y = 0;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
    friend constexpr Vec2 operator/(Vec2 v, float s) { return {v.x / s, v.y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) {
        return (a - b).LengthSquared() < kVectorTolerance * kVectorTolerance;
    }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero for a vector too short to have a direction.
    Vec3 Normalized() const {
        const float length = Length();
        return length > kVectorTolerance ? *this / length : Vec3{};
    }
    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vec3 operator*(Vec3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
    friend constexpr Vec3 operator/(Vec3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) {
        return (a - b).LengthSquared() < kVectorTolerance * kVectorTolerance;
    }
};

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kOne{1, 1, 1};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 ClampLength(Vec3 v, float maxLength);
/// The part of `v` along `axis`.
Vec3 Project(Vec3 v, Vec3 axis);
/// 0 to 180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
float Angle(Vec2 from, Vec2 to);
/// -180 to 180, positive when a positive turn about `axis` leads from one to the other.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    /// Applied about z, then x, then y: x = -18 tilts the forward axis up, y = 90 faces +x.
    static Quat Euler(float x, float y, float z);
    static Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// No turn for a zero `forward`.
    static Quat LookRotation(Vec3 forward, Vec3 up = kUp);
    static Quat FromTo(Vec3 from, Vec3 to);

    /// Each 0 to 360.
    Vec3 EulerAngles() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;

    friend constexpr Quat operator*(Quat a, Quat b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Vec3 operator*(Quat q, Vec3 v) {
        const Vec3 axis{q.x, q.y, q.z};
        const Vec3 twice = Cross(axis, v) * 2.0f;
        return v + twice * q.w + Cross(axis, twice);
    }
};

constexpr float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
float Angle(Quat a, Quat b);
/// Both take the short way round and clamp `t`; Lerp is the cheaper.
Quat Slerp(Quat from, Quat to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scale, then rotation, then translation.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = kOne;

    constexpr Vec3 TransformPoint(Vec3 local) const { return position + rotation * (local * scale); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// `world` as seen from this pose, so that `*this * Relative(world)` gives it back.
    Pose Relative(const Pose& world) const;

    friend constexpr Pose operator*(const Pose& parent, const Pose& child) {
        return {parent.TransformPoint(child.position), parent.rotation * child.rotation, parent.scale * child.scale};
    }
};

/// Bit for bit, unlike ==, which allows for rounding: whatever is worked out from identical bits comes out identical,
/// so a result kept from them may stand in for working it out again. For the structs of floats above.
template <class T>
bool BitIdentical(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    using Bits = std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)>;
    return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
}

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Channels run from 0 to 1, in display (sRGB) space.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff).WithAlpha(alpha);
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace wick
