/*
 * Holds a body's velocities and passes its coming and going on to the World. Position and rotation
 * live in the node, so a Motion is put together from both and written back to both. Forces only
 * gather in a pending change of velocity until ApplyForces adds them.
 */
#include "engine/physics/body.h"

#include <utility>

#include "engine/physics/world.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace wick::physics {

void Body::SetKinematic(bool kinematic) {
    m_kinematic = kinematic;
    if (!kinematic) return;
    // A body made dynamic again therefore starts from rest. `m_inside` is kept, as a kinematic
    // body still enters and leaves triggers.
    m_velocity = m_angularVelocity = m_pendingChange = {};
    m_touching.clear();
}

void Body::SetVelocity(Vec3 velocity) {
    if (!m_kinematic) m_velocity = velocity;
}

void Body::SetAngularVelocity(Vec3 angularVelocity) {
    if (!m_kinematic) m_angularVelocity = angularVelocity;
}

void Body::AddForce(Vec3 force, ForceMode mode) {
    if (m_kinematic) return;
    switch (mode) {
        // A force of 10 on a mass of 2 adds 5 times kFixedStep.
        case ForceMode::Force: m_pendingChange += force * kFixedStep / mass; break;
        case ForceMode::Acceleration: m_pendingChange += force * kFixedStep; break;
        case ForceMode::VelocityChange: m_pendingChange += force; break;
    }
}

void Body::ApplyForces() {
    // Emptied as it is read, so each force counts once.
    m_velocity += std::exchange(m_pendingChange, {});
}

Motion Body::CurrentMotion() const {
    return {node().Position(), node().Rotation(), m_velocity, m_angularVelocity};
}

void Body::SetMotion(const Motion& motion) {
    node().SetPosition(motion.position).SetRotation(motion.rotation);
    m_velocity = motion.velocity;
    m_angularVelocity = motion.angularVelocity;
}

// Velocity must match exactly, position only to within kSkin; rotation and spin are not compared.
bool Body::IsStillAt(const Motion& motion) const {
    return IsLive() && !m_kinematic && m_velocity == motion.velocity &&
           Distance(node().Position(), motion.position) < kSkin;
}

SphereProperties Body::Properties() const {
    const Ref<SphereCollider> sphere = node().Get<SphereCollider>();
    // The world shape's radius includes the node's scale.
    return {.radius = sphere->WorldShape().radius,
            .drag = drag,
            .angularDrag = angularDrag,
            .gravity = useGravity ? gravity : 0,
            .material = sphere->material};
}

void Body::OnEnable() {
    World::Current().Add(*this);
}

void Body::OnDisable() {
    World::Current().Remove(*this);
    m_inside.clear();
    m_touching.clear();
}

}  // namespace wick::physics
