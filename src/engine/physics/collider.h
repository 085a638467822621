#pragma once

#include <cstdint>
#include <string_view>

#include "engine/physics/motion.h"
#include "engine/scene/component.h"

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
    Shape WorldShape() const {
        RefreshShape();
        return m_kept.shape;
    }
    // Brings the kept shape up to date, and gives the number that it was built under. The numbers rise from 1 with
    // each shape built, so a copy of KeptShape() taken under a number is still the collider's shape while
    // RefreshShape() gives that number.
    uint64_t RefreshShape() const;
    const Shape& KeptShape() const { return m_kept.shape; }
    Vec3 BoundsCenter() const { return WorldShape().centre; }
    bool HasTag(std::string_view tag) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The fields that the shape is made of, besides `center`: a box's size, or a radius and a height.
    virtual Vec3 Dimensions() const = 0;
    virtual Shape ShapeAt(const Pose& worldPose) const = 0;

private:
    // The last shape worked out, and what from. The fields are compared bit for bit, so that a change of sign of a
    // zero counts as a change too. A pose count of 0 means none yet, as a worked-out pose counts from 1.
    struct Kept {
        Shape shape;
        uint64_t built = 0;
        uint64_t poseCount = 0;
        Vec3 center, dimensions;
    };
    mutable Kept m_kept;

public:
    // Last, next to the kept pose count and the fields of the kinds below, so that what a step reads of a collider
    // that stays put lies together.
    Vec3 center;            // in the node's space
    TriggerFlag isTrigger;  // reports what enters it, and stops nothing
    Material material;
};

class BoxCollider : public Collider {
public:
    Vec3 size = kOne;

private:
    Vec3 Dimensions() const override { return size; }
    Shape ShapeAt(const Pose& worldPose) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    Vec3 Dimensions() const override { return {radius, 0, 0}; }
    Shape ShapeAt(const Pose& worldPose) const override;
};

// Stands along its node's y axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  // with both caps

private:
    Vec3 Dimensions() const override { return {radius, height, 0}; }
    Shape ShapeAt(const Pose& worldPose) const override;
};

// Everything further than `radius` from the node's upright axis, at any height.
class RingCollider : public Collider {
public:
    float radius = 1;

private:
    Vec3 Dimensions() const override { return {radius, 0, 0}; }
    Shape ShapeAt(const Pose& worldPose) const override;
};

}  // namespace wick::physics
