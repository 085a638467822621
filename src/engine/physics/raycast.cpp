/*
 * Sweeps a point along the ray through each collider, cutting the ray short at every hit.
 */
#include "engine/physics/raycast.h"

#include "engine/physics/world.h"

namespace wick::physics {

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, Triggers triggers) {
    constexpr float kReach = 1000;  // metres
    Vec3 travel = direction * kReach;

    std::optional<RaycastHit> nearest;
    for (const World::Entry& entry : World::Current().Colliders()) {
        if (entry.collider->isTrigger && triggers == Triggers::Ignore) continue;
        // Worked out afresh, as the entry's own shape may date from an earlier step.
        const Shape shape = entry.collider->WorldShape();
        if (shape.Touches(origin, 0)) continue;
        if (const auto fraction = shape.Sweep(origin, travel, 0)) {
            // A hit at 0.25 leaves 250 of 1000 m, so later shapes hit only within that.
            travel *= *fraction;
            nearest = RaycastHit{entry.collider, origin + travel};
        }
    }
    return nearest;
}

}  // namespace wick::physics
