#pragma once

#include <string_view>

#include "engine/physics/motion.h"
#include "engine/scene/component.h"

namespace wick::physics {

// A volume that follows its node. It takes part while it is enabled and its node is active.
class Collider : public Component {
public:
    virtual Shape WorldShape() const = 0;
    Vec3 BoundsCenter() const { return WorldShape().centre; }
    bool HasTag(std::string_view tag) const;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 center;             // in the node's space
    bool isTrigger = false;  // reports what enters it, and stops nothing
    Material material;
};

class BoxCollider : public Collider {
public:
    Shape WorldShape() const override;

    Vec3 size = kOne;
};

class SphereCollider : public Collider {
public:
    Shape WorldShape() const override;

    float radius = 0.5f;
};

// Stands along its node's y axis.
class CapsuleCollider : public Collider {
public:
    Shape WorldShape() const override;

    float radius = 0.5f;
    float height = 2;  // with both caps
};

// Everything further than `radius` from the node's upright axis, at any height.
class RingCollider : public Collider {
public:
    Shape WorldShape() const override;

    float radius = 1;
};

}  // namespace wick::physics
