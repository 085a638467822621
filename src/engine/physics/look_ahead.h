#pragma once

#include <vector>

#include "engine/physics/motion.h"

namespace wick::physics {

// A private world of one sphere, stepped by hand to see where a body is going. Given the same motion and the same
// surfaces it follows the main world exactly.
struct LookAhead {
    void Step(float seconds) { motion = Integrate(motion, sphere, surfaces, seconds).End(); }
    float Speed() const { return motion.velocity.Length(); }

    Motion motion;
    SphereProperties sphere;
    std::vector<Surface> surfaces;
};

}  // namespace wick::physics
