#pragma once

#include <span>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"

namespace wick::physics {

// Knows the live colliders and bodies, moves the bodies at every fixed step and reports their contacts.
class World {
public:
    struct Entry {
        Ref<Collider> collider;
        bool carried;  // by a body
        Shape shape{};
    };

    static World& Current();
    World();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(Body& body);
    void Remove(const Body& body);
    std::span<const Entry> Colliders() const { return m_colliders; }

private:
    struct Crossing {
        float fraction;
        Ref<Collider> trigger;
    };

    void Step();
    Ref<Collider> ProbeOf(const Body& body) const;
    void Move(Body& body, Collider& probe);
    std::vector<Crossing> Crossings(const Collider& probe, const Leg& leg, float radius) const;
    void UpdateOverlaps(Body& body, Collider& probe);

    std::vector<Entry> m_colliders;
    std::vector<Ref<Body>> m_bodies;
};

}  // namespace wick::physics
