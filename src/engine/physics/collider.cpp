#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/world.h"
#include "engine/scene/node.h"

namespace wick::physics {
namespace {

float WidestScale(const Pose& pose) {
    return std::max(std::abs(pose.scale.x), std::abs(pose.scale.z));
}

}  // namespace

bool Collider::HasTag(std::string_view tag) const {
    return node().HasTag(tag);
}

void Collider::OnEnable() {
    World::Current().Add(*this);
}

void Collider::OnDisable() {
    World::Current().Remove(*this);
}

Shape BoxCollider::WorldShape() const {
    const Pose pose = node().WorldPose();
    return Shape::Box(pose.TransformPoint(center), pose.rotation, size * pose.scale);
}

Shape SphereCollider::WorldShape() const {
    const Pose pose = node().WorldPose();
    return Shape::Sphere(pose.TransformPoint(center), radius * WidestScale(pose));
}

Shape CapsuleCollider::WorldShape() const {
    const Pose pose = node().WorldPose();
    return Shape::Capsule(pose.TransformPoint(center), pose.rotation, radius * WidestScale(pose),
                          height * std::abs(pose.scale.y));
}

Shape RingCollider::WorldShape() const {
    return Shape::Ring(node().WorldPose().TransformPoint(center), radius);
}

}  // namespace wick::physics
