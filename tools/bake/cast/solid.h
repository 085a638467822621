#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/figure/body_plan.h"

namespace wick::bake {

/// One primitive of a part, known by the distance to its surface (below 0 inside).
struct Solid {
    enum class Shape {
        Egg,   // `size` holds its radii
        Cone,  // rounded, from the origin (radius `size.x`) to `tip` (radius `size.y`)
        Box,   // `size` holds its half sizes, and `rounding` the radius of its edges
        Ring,  // about y, with radii `size.x` and `size.z`, of a tube of radius `size.y`
    };
    enum class Use { Add, Cut, Keep };

    float DistanceTo(Vec3 point) const;
    /// From the origin of its frame.
    float Reach() const;

    Shape shape = Shape::Egg;
    Use use = Use::Add;
    JointPose frame;  // in the model's space
    Vec3 size;
    Vec3 tip;
    float rounding = 0;
    float blend = 0;  // how far from the seam it melts into the solids before it
    int bone = 0;
    bool mirrored = false;  // stands on the other side of x = 0
};

/// A bar bent smoothly through its points; too thin to be found in a grid.
struct Wire {
    float radius = 0;
    std::vector<Vec3> points;
    int bone = 0;
};

/// Where a part finds its colour in its material's texture.
struct Paint {
    enum class Kind {
        Swatch,   // all from the one spot `at`
        Flat,     // front and back views of the figure, side by side
        Wrapped,  // round the head
    };

    Kind kind = Kind::Swatch;
    Vec2 at{0.01f, 0.01f};
    Color tint;
};

inline constexpr int kLevelsOfDetail = 3;

/// One closed surface with one material.
struct Part {
    float DistanceTo(Vec3 point) const;

    std::string name;
    int materialSlot = 0;
    float cell = 0.01f;                            // the finest detail kept, in metres
    std::array<int, kLevelsOfDetail> triangles{};  // at each level of detail; 0 leaves the part out
    float softness = 0.015f;  // how far apart two bones' solids are when one hands over to the other
    Paint paint;
    std::vector<Solid> solids;
    std::vector<Wire> wires;
};

}  // namespace wick::bake
