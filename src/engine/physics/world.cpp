#include "engine/physics/world.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace wick::physics {
namespace {

using ColliderList = std::vector<Ref<Collider>>;

bool Holds(const ColliderList& list, const Ref<Collider>& collider) {
    return std::ranges::find(list, collider) != list.end();
}

template <class Argument>
void Notify(const Collider& of, void (ContactListener::*method)(Argument&), Argument& argument) {
    // By index: a listener may add components.
    for (std::size_t i = 0; i < of.node().Components().size(); ++i) {
        Component& component = *of.node().Components()[i];
        if (!component.IsLive()) continue;
        if (auto* listener = dynamic_cast<ContactListener*>(&component)) {
            component.Guard("contact", [&] { (listener->*method)(argument); });
        }
    }
}

void NotifyBoth(Collider& mover, Collider& trigger, void (ContactListener::*method)(Collider&)) {
    Notify(mover, method, trigger);
    Notify(trigger, method, mover);
}

void NotifyCollision(Collider& mover, Collider& solid, Vec3 velocity, bool continues) {
    const auto method = continues ? &ContactListener::OnCollisionStay : &ContactListener::OnCollisionEnter;
    const Collision seenByMover{solid, -velocity};
    const Collision seenBySolid{mover, velocity};
    Notify(mover, method, seenByMover);
    Notify(solid, method, seenBySolid);
}

float InnerRadius(const Shape& shape) {
    return shape.radius + std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
}

}  // namespace

World& World::Current() {
    return PerRun<World>();
}

World::World() {
    OnPhase(Phase::Physics).Add([this] { Step(); });
}

void World::Add(Collider& collider) {
    Entry& entry = m_colliders.emplace_back(Entry{.collider = &collider,
                                                  .node = &collider.node(),
                                                  .carried = static_cast<bool>(collider.node().GetInParents<Body>()),
                                                  .isSphere = collider.m_kind == Collider::Kind::Sphere});
    collider.node().Watch(collider.m_poseWatch);
    TakeShape(entry);
    ++m_collidersVersion;
    m_triggers.current = false;
}

void World::Remove(const Collider& collider) {
    const auto isIt = [&](const Ref<Collider>& other) { return other.Get() == &collider; };
    collider.node().Unwatch(collider.m_poseWatch);
    std::erase_if(m_colliders, [&](const Entry& entry) { return entry.collider == &collider; });
    ++m_collidersVersion;
    m_triggers.current = false;
    for (const Ref<Body>& body : m_bodies) {
        std::erase_if(body->m_inside, isIt);
        std::erase_if(body->m_touching, isIt);
    }
}

void World::Add(Body& body) {
    body.m_probe = {};  // it may have been kept by another world
    m_bodies.emplace_back(body);
    m_stepped.current = false;
}

void World::Remove(const Body& body) {
    std::erase_if(m_bodies, [&](const Ref<Body>& other) { return other.Get() == &body; });
    m_stepped.current = false;
}

// The first entry on the body's node, looked for again only once the list of entries has changed.
Body::Probe World::ProbeOf(Body& body) const {
    Body::Probe& kept = body.m_probe;
    if (kept.collidersVersion == m_collidersVersion) return kept;
    const auto found = std::ranges::find(m_colliders, &body.node(), &Entry::node);
    kept = found == m_colliders.end() ? Body::Probe{.collidersVersion = m_collidersVersion}
                                      : Body::Probe{m_collidersVersion, found->collider, found->isSphere,
                                                    static_cast<std::size_t>(found - m_colliders.begin())};
    return kept;
}

void World::ListTriggersIfChanged() {
    if (m_triggers.current) return;
    m_triggers.all.clear();
    m_triggers.uncarried.clear();
    for (std::size_t i = 0; i < m_colliders.size(); ++i) {
        Entry& entry = m_colliders[i];
        entry.isTrigger = entry.collider->isTrigger;
        if (!entry.isTrigger) continue;
        m_triggers.all.push_back(i);
        if (!entry.carried) m_triggers.uncarried.push_back(i);
    }
    m_triggers.current = true;
}

std::span<const std::size_t> World::Triggers(bool carriedToo) {
    ListTriggersIfChanged();
    return carriedToo ? m_triggers.all : m_triggers.uncarried;
}

// While the node's pose has stayed current and the fields are the ones that the shape was made with, building the
// shape again would give the same bits, so neither the node nor the rest of the collider need be read.
bool World::IsCurrent(const Entry& entry) {
    const Collider& collider = *entry.collider;
    return !collider.m_poseWatch.moved && BitIdentical(collider.center, entry.center) &&
           BitIdentical(collider.Dimensions(), entry.dimensions);
}

void World::TakeShape(Entry& entry) {
    if (IsCurrent(entry)) return;
    Collider& collider = *entry.collider;
    collider.m_poseWatch.moved = false;  // before the pose is read, which makes it current
    entry.shape = collider.ShapeAt(entry.node->WorldPose());
    entry.center = collider.center;
    entry.dimensions = collider.Dimensions();
}

// The probe's shape as it now stands: its entry's while that is current, and otherwise the collider's own, so that
// the entry is still as the step found it.
Shape World::ShapeNow(const Body::Probe& probe) const {
    if (probe.collidersVersion == m_collidersVersion && IsCurrent(m_colliders[probe.entry])) {
        return m_colliders[probe.entry].shape;
    }
    return probe.collider->WorldShape();
}

void World::Step() {
    for (const std::size_t i : Triggers(true)) TakeShape(m_colliders[i]);
    m_solidShapesTaken = false;

    if (!std::exchange(m_stepped.current, true)) m_stepped.bodies.assign(m_bodies.begin(), m_bodies.end());
    for (const Ref<Body>& body : m_stepped.bodies) {
        if (!body->IsLive()) continue;
        const Body::Probe probe = ProbeOf(*body);
        if (probe.collider && !body->IsKinematic()) Move(*body, *probe.collider);

        // A body that is not detecting hears later of the triggers that it has left meanwhile.
        if (!probe.collider || !probe.collider->IsLive()) {
            body->m_inside.clear();
        } else if (body->detectCollisions) {
            UpdateOverlaps(*body, probe);
        }
    }
}

// Only a moving body reads the solids' shapes, so they are taken when the first body moves, or before that when the
// first listener hears of a contact, as it may move a node: in either case as they stood when the step began.
void World::TakeSolidShapes() {
    if (std::exchange(m_solidShapesTaken, true)) return;
    ListTriggersIfChanged();
    for (Entry& entry : m_colliders) {
        if (!entry.isTrigger) TakeShape(entry);
    }
}

// A listener may move nodes, switch colliders on and off and change their fields.
void World::BeforeListeners() {
    TakeSolidShapes();
}

// The path is worked out first and then walked, so that each listener finds the body where the contact happens. One
// that stops, moves or redirects the body ends the walk.
void World::Move(Body& body, Collider& probe) {
    TakeSolidShapes();
    ListTriggersIfChanged();
    std::vector<Surface>& surfaces = m_scratch.surfaces;
    ColliderList& solids = m_scratch.solids;
    surfaces.clear();
    solids.clear();
    for (const Entry& entry : m_colliders) {
        if (!body.detectCollisions || entry.isTrigger || entry.node == &body.node()) continue;
        surfaces.push_back({entry.shape, entry.collider->material});
        solids.emplace_back(entry.collider);
    }

    body.ApplyForces();
    const SphereProperties sphere = body.Properties();
    const Path path = Integrate(body.CurrentMotion(), sphere, surfaces, kFixedStep);
    ColliderList& touchedBefore = m_scratch.touchedBefore;
    touchedBefore.swap(body.m_touching);
    body.m_touching.clear();

    for (const Leg& leg : path.Legs()) {
        for (const auto& [fraction, trigger] : Crossings(probe, leg, sphere.radius)) {
            if (!body.detectCollisions || !trigger->IsLive() || Holds(body.m_inside, trigger)) continue;
            Motion there = leg.start;
            there.position = Lerp(leg.start.position, leg.end.position, fraction);
            body.SetMotion(there);
            body.m_inside.push_back(trigger);
            BeforeListeners();
            NotifyBoth(probe, *trigger, &ContactListener::OnTriggerEnter);
            if (!body.IsStillAt(there)) return;
        }

        body.SetMotion(leg.end);
        if (!leg.surface || Holds(body.m_touching, solids[*leg.surface])) continue;
        const Ref<Collider> solid = solids[*leg.surface];
        body.m_touching.push_back(solid);
        BeforeListeners();
        NotifyCollision(probe, *solid, leg.start.velocity, Holds(touchedBefore, solid));
        if (!body.IsStillAt(leg.end)) return;
    }
}

std::span<const World::Crossing> World::Crossings(const Collider& probe, const Leg& leg, float radius) {
    const Vec3 start = leg.start.position;
    std::vector<Crossing>& crossings = m_scratch.crossings;
    crossings.clear();
    const Vec3 travel = leg.end.position - start;
    for (const std::size_t i : Triggers(true)) {
        const auto& [collider, shape] = std::tie(m_colliders[i].collider, m_colliders[i].shape);
        if (collider == &probe) continue;
        // Inline, where most triggers are found out of reach at the cost of a few sums.
        if (!shape.MayTouch(start, radius) && !shape.MayMeet(start, travel, radius)) continue;
        const auto fraction = shape.Touches(start, radius) ? 0.0f : shape.Sweep(start, travel, radius);
        if (fraction) crossings.push_back({*fraction, collider});
    }
    std::ranges::stable_sort(crossings, {}, &Crossing::fraction);
    return crossings;
}

void World::UpdateOverlaps(Body& body, const Body::Probe& kept) {
    Collider& probe = *kept.collider;
    const Shape own = ShapeNow(kept);

    const float reach = InnerRadius(own);
    ColliderList& around = m_scratch.around;
    around.clear();
    for (const std::size_t i : Triggers(kept.isSphere)) {
        const auto& [collider, shape] = std::tie(m_colliders[i].collider, m_colliders[i].shape);
        if (collider == &probe || !shape.MayTouch(own.centre, reach)) continue;
        if (shape.Touches(own.centre, reach)) around.emplace_back(collider);
    }

    // A copy, made only once a trigger has been left: exit listeners switch triggers off, which takes them out of the
    // body's list.
    if (std::ranges::any_of(body.m_inside, [&](const Ref<Collider>& trigger) { return !Holds(around, trigger); })) {
        ColliderList& insideBefore = m_scratch.insideBefore;
        insideBefore.assign(body.m_inside.begin(), body.m_inside.end());
        for (const Ref<Collider>& trigger : insideBefore) {
            if (Holds(around, trigger) || std::erase(body.m_inside, trigger) == 0) continue;
            BeforeListeners();
            NotifyBoth(probe, *trigger, &ContactListener::OnTriggerExit);
        }
    }
    for (const Ref<Collider>& trigger : around) {
        if (!trigger->IsLive() || !probe.IsLive() || Holds(body.m_inside, trigger)) continue;
        body.m_inside.push_back(trigger);
        BeforeListeners();
        NotifyBoth(probe, *trigger, &ContactListener::OnTriggerEnter);
    }
}

}  // namespace wick::physics
