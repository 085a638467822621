#pragma once

#include <algorithm>
#include <cmath>

#include "bake/figure/body_plan.h"

namespace wick::bake {

/// The part of `v` at right angles to the unit vector `axis`, of length 1.
inline Vec3 Across(Vec3 v, Vec3 axis) {
    constexpr Vec3 kNudge{1e-5f, 2e-5f, 3e-5f};  // settles the case of `v` along `axis`
    v += kNudge;
    return (v - axis * Dot(v, axis)).Normalized();
}

/// The frame whose -y is `down`, and whose z is as near to `front` as can be.
inline Quat Hanging(Vec3 down, Vec3 front) {
    const Vec3 y = -down.Normalized();
    return Quat::LookRotation(Across(front, y), y);
}

/// Two bones and the hinge between them.
struct Limb {
    Quat upper;
    Quat lower;
};

/// Spans `span`, or as much of it as the bones can, with the hinge sticking out towards `hinge`.
/// `hingeFacing` is 1 for a knee, which is at the front of its limb, and -1 for an elbow.
inline Limb BendLimb(Vec3 span, float upperLength, float lowerLength, Vec3 hinge, float hingeFacing) {
    constexpr float kTightestFold = 0.22f;  // of the limb's length
    const float whole = upperLength + lowerLength;
    const float length = std::clamp(span.Length(), whole * kTightestFold, whole * 0.9999f);
    const Vec3 along = span.Normalized();
    const Vec3 out = Across(hinge, along);

    const float toHinge = (upperLength * upperLength - lowerLength * lowerLength + length * length) / (2 * length);
    const Vec3 upper = along * toHinge + out * std::sqrt(std::max(upperLength * upperLength - toHinge * toHinge, 0.0f));
    const Vec3 lower = along * length - upper;
    const Vec3 pin = Cross(along, out) * hingeFacing;
    return {Hanging(upper, Cross(pin, upper)), Hanging(lower, Cross(pin, lower))};
}

/// As `BendLimb`, for a limb that starts `height` above the ground: its hinge swivels upwards rather than sink in.
inline Limb BendLimbAboveGround(float height, Vec3 span, float upperLength, float lowerLength, Vec3 hinge,
                                float hingeFacing) {
    constexpr float kLowestHinge = 0.06f;
    constexpr int kSwivelSteps = 30;
    const Vec3 wanted = Across(hinge, span.Normalized());
    const float toUpright = SignedAngle(wanted, Across(kUp, span.Normalized()), span);
    Limb limb;
    for (int step = 0; step <= kSwivelSteps; ++step) {
        const Quat swivel = TurnAbout(span.Normalized(), toUpright * static_cast<float>(step) / kSwivelSteps);
        limb = BendLimb(span, upperLength, lowerLength, swivel * wanted, hingeFacing);
        if (height - (limb.upper * kUp).y * upperLength >= kLowestHinge) break;
    }
    return limb;
}

}  // namespace wick::bake
