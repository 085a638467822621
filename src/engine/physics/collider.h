#pragma once

#include <cstdint>
#include <string_view>

#include "engine/physics/motion.h"
#include "engine/scene/component.h"

namespace wick::physics {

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

    Vec3 center;             // in the node's space
    bool isTrigger = false;  // reports what enters it, and stops nothing
    Material material;

protected:
    // The fields that the shape is made of, besides `center`: a box's size, or a radius and a height.
    virtual Vec3 Dimensions() const = 0;
    virtual Shape ShapeAt(const Pose& worldPose) const = 0;

private:
    // The last shape worked out, and what from. The fields are compared bit for bit, so that a change of sign of a
    // zero counts as a change too. A pose count of 0 means none yet, as a worked-out pose counts from 1.
    struct KeptShape {
        uint64_t poseCount = 0;
        Vec3 center, dimensions;
        Shape shape;
    };
    mutable KeptShape m_kept;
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
