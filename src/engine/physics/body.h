#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/motion.h"
#include "engine/scene/component.h"

namespace wick::physics {

class Collider;

enum class ForceMode {
    Force,           // acts for one step, against the mass
    Acceleration,    // acts for one step, whatever the mass
    VelocityChange,  // is added to the velocity as it is
};

// Makes its node a mover: the first enabled collider on the node then enters and leaves triggers.
//
// A dynamic body is a sphere that the physics moves, and needs a SphereCollider. A kinematic body goes only where its
// node is put, and meets nothing solid; unless it is a sphere it counts as the widest one that its collider holds, and
// passes unnoticed through the triggers that other bodies carry.
class Body : public Component {
public:
    explicit Body(bool kinematic = false) : m_kinematic(kinematic) {}

    bool IsKinematic() const { return m_kinematic; }
    // Becoming kinematic drops all velocity and the forces not yet applied.
    void SetKinematic(bool kinematic);

    Vec3 Velocity() const { return m_velocity; }
    Vec3 AngularVelocity() const { return m_angularVelocity; }
    // A kinematic body ignores these three.
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 angularVelocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);  // takes effect at the next step

    // What a LookAhead needs to follow this body.
    Motion CurrentMotion() const;
    SphereProperties Properties() const;

    void OnEnable() override;
    void OnDisable() override;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravity = 9.81f;
    bool useGravity = true;
    bool detectCollisions = true;  // while off, it meets nothing, triggers included

private:
    friend class World;

    // The collider that the world moves and tests for this body, and its place in the world's list, as the world found
    // them when its list of colliders was at the version given. 0 stands for none found yet: the world's versions
    // count from 1.
    struct Probe {
        uint64_t collidersVersion = 0;
        Ref<Collider> collider;
        bool isSphere = false;
        std::size_t entry = 0;
    };

    void SetMotion(const Motion& motion);
    bool IsStillAt(const Motion& motion) const;
    void ApplyForces();

    // First what every step reads, next to the public flags above.
    bool m_kinematic;
    Probe m_probe;                          // kept by the world that this body is in
    std::vector<Ref<Collider>> m_inside;    // triggers
    std::vector<Ref<Collider>> m_touching;  // solids, in the last step
    Vec3 m_velocity;
    Vec3 m_angularVelocity;
    Vec3 m_pendingChange;  // of velocity
};

}  // namespace wick::physics
