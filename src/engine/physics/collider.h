#pragma once

#include <cstdint>
#include <string_view>

#include "engine/physics/motion.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace wick::physics {

// Reads and assigns as a bool. Changing it tells the world, which lists its triggers again only after such a change.
class TriggerFlag {
public:
    TriggerFlag() = default;
    TriggerFlag(const TriggerFlag&) = default;
    TriggerFlag& operator=(bool on);
    // Tells the world too, as any other change does.
    TriggerFlag& operator=(const TriggerFlag& other) { return *this = other.m_on; }
    operator bool() const { return m_on; }

private:
    bool m_on = false;
};

// A volume that follows its node. It takes part while it is enabled and its node is active.
class Collider : public Component {
public:
    // As the node and the fields now stand. Kept from the last call while the node's world pose has not been worked
    // out anew and no field has changed, so that a collider that stays put costs a few comparisons.
    Shape WorldShape() const;
    Vec3 BoundsCenter() const { return WorldShape().centre; }
    bool HasTag(std::string_view tag) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Each kind's fields follow the base's, and the base reads them by its kind, so that a step reads nothing of a
    // collider but the one cache line below.
    enum class Kind : uint8_t { Box, Sphere, Capsule, Ring };
    explicit Collider(Kind kind) : m_kind(kind) {}

private:
    friend class World;

    // The fields that the shape is made of, besides `center`: a box's size, or a radius and a height.
    Vec3 Dimensions() const;
    Shape ShapeAt(const Pose& worldPose) const;

    // The last shape worked out, and what from. The fields are compared bit for bit, so that a change of sign of a
    // zero counts as a change too. A pose count of 0 means none yet, as a worked-out pose counts from 1.
    struct Kept {
        Shape shape;
        uint64_t poseCount = 0;
        Vec3 center, dimensions;
    };
    mutable Kept m_kept;

    // What a step reads of a collider that stays put lies in one cache line, from here to the kinds' own fields: the
    // watch on the node's pose, set and read only by the world that lists the collider, and the fields that the shape
    // is made of.
    alignas(64) PoseWatch m_poseWatch;
    Kind m_kind;

public:
    Vec3 center;            // in the node's space
    TriggerFlag isTrigger;  // reports what enters it, and stops nothing
    Material material;
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Kind::Box) {}

    Vec3 size = kOne;
};

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(Kind::Sphere) {}

    float radius = 0.5f;
};

// Stands along its node's y axis.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(Kind::Capsule) {}

    float radius = 0.5f;
    float height = 2;  // with both caps
};

// Everything further than `radius` from the node's upright axis, at any height.
class RingCollider : public Collider {
public:
    RingCollider() : Collider(Kind::Ring) {}

    float radius = 1;
};

inline Vec3 Collider::Dimensions() const {
    switch (m_kind) {
        case Kind::Box: return static_cast<const BoxCollider*>(this)->size;
        case Kind::Sphere: return {static_cast<const SphereCollider*>(this)->radius, 0, 0};
        case Kind::Capsule: {
            const auto& capsule = *static_cast<const CapsuleCollider*>(this);
            return {capsule.radius, capsule.height, 0};
        }
        case Kind::Ring: return {static_cast<const RingCollider*>(this)->radius, 0, 0};
    }
    return {};
}

}  // namespace wick::physics
