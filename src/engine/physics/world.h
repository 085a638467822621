#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"

namespace wick::physics {

// Knows the live colliders and bodies, moves the bodies at every fixed step and reports their contacts.
class World {
public:
    // Plain values, so that a step reads a compact array rather than the colliders themselves.
    struct Entry {
        // Good while listed: a collider leaves the list as it is switched off, before it can go.
        Collider* collider;
        const Node* node;  // the collider's, which it keeps for life
        // The collider's fields that `shape` was made with, first, as a step reads them of every entry. The shape is
        // taken again when one of them differs, or when the collider's pose watch has been raised since it was taken.
        Vec3 center, dimensions;
        bool carried;            // by a body
        bool isSphere;           // a SphereCollider, which a collider stays for life
        bool isTrigger = false;  // as the trigger lists were last made
        // As the last step began. A solid's is taken only in a step that moves a body or reports a contact.
        Shape shape{};
    };

    static World& Current();
    World();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(Body& body);
    void Remove(const Body& body);
    std::span<const Entry> Colliders() const { return m_colliders; }
    // Some collider's isTrigger has changed.
    void TriggersChanged() { m_triggers.current = false; }

private:
    struct Crossing {
        float fraction;
        Ref<Collider> trigger;
    };

    void Step();
    static bool IsCurrent(const Entry& entry);
    static void TakeShape(Entry& entry);
    Shape ShapeNow(const Body::Probe& probe) const;
    void TakeSolidShapes();
    void BeforeListeners();
    void ListTriggersIfChanged();
    std::span<const std::size_t> Triggers(bool carriedToo);
    Body::Probe ProbeOf(Body& body) const;
    void Move(Body& body, Collider& probe);
    std::span<const Crossing> Crossings(const Collider& probe, const Leg& leg, float radius);
    void UpdateOverlaps(Body& body, const Body::Probe& kept);

    std::vector<Entry> m_colliders;
    uint64_t m_collidersVersion = 1;  // counts the changes to m_colliders, and keys the bodies' kept probes
    std::vector<Ref<Body>> m_bodies;
    // What a step walks: a copy of m_bodies, as listeners switch bodies on and off meanwhile. It is copied again only
    // at the first step after a body has come or gone, so a step never changes the list that it walks.
    struct SteppedBodies {
        std::vector<Ref<Body>> bodies;
        bool current = false;
    } m_stepped;
    bool m_solidShapesTaken = false;  // in this step

    // The indices of the entries whose collider is a trigger, in the order of m_colliders: all of them, and those that
    // no body carries, with each entry's isTrigger. They hold until a collider comes or goes or some collider's
    // isTrigger changes, and are made again at the first use after that.
    struct TriggerLists {
        std::vector<std::size_t> all, uncarried;
        bool current = false;
    } m_triggers;

    // Lists that one call fills and then reads, kept only so that their memory serves every step. No listener can call
    // back into the step, so none is refilled while it is read.
    struct Scratch {
        std::vector<Surface> surfaces;
        std::vector<Ref<Collider>> solids, touchedBefore, around, insideBefore;
        std::vector<Crossing> crossings;
    } m_scratch;
};

}  // namespace wick::physics
