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

Shape Collider::WorldShape() const {
    // By reference: the pose itself is read only when the shape is built again.
    const Pose& pose = node().WorldPose();
    const uint64_t poseCount = node().WorldPoseCount();
    const Vec3 dimensions = Dimensions();
    // Bit for bit, so that a kept shape is only ever the one that building it again would give.
    if (poseCount != m_kept.poseCount || !BitIdentical(center, m_kept.center) ||
        !BitIdentical(dimensions, m_kept.dimensions)) {
        m_kept = {ShapeAt(pose), poseCount, center, dimensions};
    }
    return m_kept.shape;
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

Shape Collider::ShapeAt(const Pose& pose) const {
    const Vec3 centre = pose.TransformPoint(center);
    const Vec3 dimensions = Dimensions();
    switch (m_kind) {
        case Kind::Box: return Shape::Box(centre, pose.rotation, dimensions * pose.scale);
        case Kind::Sphere: return Shape::Sphere(centre, dimensions.x * WidestScale(pose));
        case Kind::Capsule:
            return Shape::Capsule(centre, pose.rotation, dimensions.x * WidestScale(pose),
                                  dimensions.y * std::abs(pose.scale.y));
        case Kind::Ring: return Shape::Ring(centre, dimensions.x);
    }
    return {};
}

}  // namespace wick::physics
