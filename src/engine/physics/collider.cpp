#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/physics/world.h"
#include "engine/scene/node.h"

namespace wick::physics {
namespace {

float WidestScale(const Pose& pose) {
    return std::max(std::abs(pose.scale.x), std::abs(pose.scale.z));
}

}  // namespace

TriggerFlag& TriggerFlag::operator=(bool on) {
    if (on != m_on) {
        m_on = on;
        World::Current().TriggersChanged();
    }
    return *this;
}

uint64_t Collider::RefreshShape() const {
    // By reference: the pose itself is read only when the shape is built again.
    const Pose& pose = node().WorldPose();
    const uint64_t poseCount = node().WorldPoseCount();
    const Vec3 dimensions = Dimensions();
    // Bit for bit, so that a kept shape is only ever the one that building it again would give.
    if (poseCount != m_kept.poseCount || !BitIdentical(center, m_kept.center) ||
        !BitIdentical(dimensions, m_kept.dimensions)) {
        m_kept = {ShapeAt(pose), m_kept.built + 1, poseCount, center, dimensions};
    }
    return m_kept.built;
}

bool Collider::HasTag(std::string_view tag) const {
    return node().HasTag(tag);
}

void Collider::OnEnable() {
    World::Current().Add(*this);
}

void Collider::OnDisable() {
    World::Current().Remove(*this);
}

Shape BoxCollider::ShapeAt(const Pose& pose) const {
    return Shape::Box(pose.TransformPoint(center), pose.rotation, size * pose.scale);
}

Shape SphereCollider::ShapeAt(const Pose& pose) const {
    return Shape::Sphere(pose.TransformPoint(center), radius * WidestScale(pose));
}

Shape CapsuleCollider::ShapeAt(const Pose& pose) const {
    return Shape::Capsule(pose.TransformPoint(center), pose.rotation, radius * WidestScale(pose),
                          height * std::abs(pose.scale.y));
}

Shape RingCollider::ShapeAt(const Pose& pose) const {
    return Shape::Ring(pose.TransformPoint(center), radius);
}

}  // namespace wick::physics
