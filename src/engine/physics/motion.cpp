/*
 * Moves a sphere through a span of time among solid surfaces. Integrate applies gravity and drag
 * once, then cuts the time into legs: FirstHit finds where the sphere first touches, Coast takes
 * it there, Collide changes its velocity, and the next leg uses the time left. It works on a copy
 * of the motion and keeps no state between calls.
 */
#include "engine/physics/motion.h"

#include <algorithm>
#include <numeric>

namespace wick::physics {
namespace {

// Slower impacts than this, in metres a second, do not bounce: the sphere settles and rolls.
constexpr float kLeastBounceSpeed = 0.5f;
// A solid sphere's moment of inertia over mass x radius squared.
constexpr float kInertia = 0.4f;

struct Hit {
    float fraction;
    std::size_t surface;
};

void Accelerate(Motion& motion, const SphereProperties& sphere, float seconds) {
    motion.velocity.y -= sphere.gravity * seconds;
    // Held at zero, so that strong drag stops the sphere instead of turning it back: a drag of 60
    // over 0.02 s would give a factor of -0.2.
    motion.velocity *= std::max(1 - sphere.drag * seconds, 0.0f);
    motion.angularVelocity *= std::max(1 - sphere.angularDrag * seconds, 0.0f);
}

void Coast(Motion& motion, float seconds) {
    motion.position += motion.velocity * seconds;
    // The vector's length is the spin in radians a second and its direction the axis; without spin
    // there is no axis to divide out.
    if (const float spin = motion.angularVelocity.Length(); spin > 0) {
        const Quat turn = Quat::AngleAxis(spin * seconds * kRadToDeg, motion.angularVelocity / spin);
        motion.rotation = (turn * motion.rotation).Normalized();
    }
}

std::optional<Hit> FirstHit(Vec3 start, Vec3 travel, float radius, std::span<const Surface> surfaces) {
    std::optional<Hit> first;
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        const auto fraction = surfaces[i].shape.Sweep(start, travel, radius);
        // On a tie the surface that comes first in the list wins.
        if (fraction && (!first || *fraction < first->fraction)) first = Hit{*fraction, i};
    }
    return first;
}

// Friction trades speed for spin until the point of contact stands still, or the grip is used up.
void Grip(Motion& motion, Vec3 normal, float radius, float grip) {
    const Vec3 atContact = motion.velocity - Cross(motion.angularVelocity, normal) * radius;
    const Vec3 slip = atContact - normal * Dot(atContact, normal);
    const float slipSpeed = slip.Length();
    if (slipSpeed == 0) return;

    // An impulse slows the slip both by pushing and by spinning, 1 + 1 / 0.4 = 3.5 times its size
    // in all. A slip of 7 thus needs an impulse of 2, unless the grip allows less.
    const Vec3 impulse = -slip / slipSpeed * std::min(slipSpeed * kInertia / (1 + kInertia), grip);
    motion.velocity += impulse;
    motion.angularVelocity -= Cross(normal, impulse) / (kInertia * radius);
}

// Takes `loss` off the speed, and brings the sphere to exact rest when there is no more to take.
void ResistRolling(Motion& motion, float loss) {
    const float speed = motion.velocity.Length();
    // At a speed of 2 a loss of 0.5 keeps 0.75 of it. A sphere at rest takes the other branch, so
    // nothing is divided by zero.
    const float kept = speed > loss ? 1 - loss / speed : 0.0f;
    motion.velocity *= kept;
    motion.angularVelocity *= kept;
}

void Collide(Motion& motion, const SphereProperties& sphere, const Surface& surface) {
    const auto [distance, normal] = surface.shape.SeparationFrom(motion.position);
    // Pushes the sphere out of an overlap, and leaves it where it is if there is none.
    motion.position += normal * std::max(sphere.radius - distance, 0.0f);

    const auto mean = [&](float Material::*value) {
        return std::midpoint(sphere.material.*value, surface.material.*value);
    };
    const float closingSpeed = std::max(-Dot(motion.velocity, normal), 0.0f);
    const bool bounces = closingSpeed >= kLeastBounceSpeed;
    // Closing at 4 with a mean bounciness of 0.5 gives 6: 4 to stop and 2 to leave with. A sphere
    // that already moves away gets 0, and so no friction either.
    const float impulse = closingSpeed * (bounces ? 1 + mean(&Material::bounciness) : 1.0f);

    motion.velocity += normal * impulse;
    Grip(motion, normal, sphere.radius, impulse * mean(&Material::friction));
    if (!bounces) ResistRolling(motion, impulse * mean(&Material::rollingResistance));
}

}  // namespace

Path Integrate(Motion motion, const SphereProperties& sphere, std::span<const Surface> surfaces, float seconds) {
    Accelerate(motion, sphere, seconds);

    Path path;
    for (std::size_t leg = 0; leg < Path::kMaxLegs; ++leg) {
        const Motion start = motion;
        const auto hit = FirstHit(motion.position, motion.velocity * seconds, sphere.radius, surfaces);
        if (!hit) {
            Coast(motion, seconds);
            path.Add({start, motion, std::nullopt});
            break;
        }
        Coast(motion, seconds * hit->fraction);
        Collide(motion, sphere, surfaces[hit->surface]);
        path.Add({start, motion, hit->surface});
        // A hit at 0.25 of 0.02 s leaves 0.015 s for the next leg. After kMaxLegs hits the rest of
        // the time is dropped, which bounds the work in a tight corner.
        seconds *= 1 - hit->fraction;
    }
    return path;
}

}  // namespace wick::physics
