#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "engine/physics/shape.h"

namespace wick::physics {

// Two materials in contact act with the mean of each value.
struct Material {
    float bounciness = 0;         // share of the closing speed that a bounce gives back
    float friction = 0.6f;        // sliding
    float rollingResistance = 0;  // a rolling sphere slows by this share of gravity
};

struct Surface {
    Shape shape;
    Material material;
};

struct SphereProperties {
    float radius = 0.5f;
    float drag = 0;             // share of the velocity lost in a second
    float angularDrag = 0.05f;  // the same for spin
    float gravity = 9.81f;
    Material material;
};

struct Motion {
    Vec3 position;
    Quat rotation;
    Vec3 velocity;
    Vec3 angularVelocity;
};

// A straight piece of one step's path.
struct Leg {
    Motion start;
    Motion end;                          // after the bounce, if there was one
    std::optional<std::size_t> surface;  // what ended the leg
};

class Path {
public:
    static constexpr std::size_t kMaxLegs = 4;

    void Add(const Leg& leg) { m_legs.at(m_count++) = leg; }
    std::span<const Leg> Legs() const { return {m_legs.data(), m_count}; }
    const Motion& End() const { return Legs().back().end; }

private:
    std::array<Leg, kMaxLegs> m_legs;
    std::size_t m_count = 0;
};

// Moves a sphere through one step. Nothing is remembered between steps, so equal inputs always give equal paths.
Path Integrate(Motion motion, const SphereProperties& sphere, std::span<const Surface> surfaces, float seconds);

}  // namespace wick::physics
