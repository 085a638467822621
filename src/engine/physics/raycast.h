#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace wick::physics {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
};

enum class Triggers { Ignore, Hit };

// The nearest enabled collider along a ray, not counting those that hold its origin. `direction` has length 1.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, Triggers triggers = Triggers::Ignore);

}  // namespace wick::physics
