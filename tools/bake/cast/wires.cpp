/*
 * Sweeps a ring of vertices along a smooth curve through each wire's points and joins neighbouring
 * rings with triangles. The result goes behind what the surface already holds, so its indices
 * start from the vertex count found there.
 */
#include "bake/cast/surface.h"
#include "engine/animation/curve.h"

namespace wick::bake {
namespace {

void AppendWire(Surface& surface, const Wire& wire, int sides, int jointsPerPoint) {
    anim::Curve<Vec3> path({}, anim::Easing::Smooth);
    // Keys stand at times 0, 1, 2 and so on, so a whole number on the path is one of the wire's
    // points.
    for (const Vec3 point : wire.points) path.keys.push_back({static_cast<float>(path.keys.size()), point});
    const int joints = static_cast<int>(path.Length()) * jointsPerPoint + 1;

    const auto first = static_cast<std::uint32_t>(surface.positions.size());
    Vec3 across{0.3f, 0.9f, 0.2f};
    for (int joint = 0; joint < joints; ++joint) {
        const float at = static_cast<float>(joint) / static_cast<float>(jointsPerPoint);
        const Vec3 along = (path.At(at + 0.2f) - path.At(at - 0.2f)).Normalized();
        // Starts from the ring before and drops only the part that lies along the wire, which
        // keeps the rings from twisting against each other.
        across = (across - Project(across, along)).Normalized();
        for (int side = 0; side < sides; ++side) {
            const Vec3 out = TurnAbout(along, 360.0f * static_cast<float>(side) / static_cast<float>(sides)) * across;
            surface.positions.push_back(path.At(at) + out * wire.radius);
            surface.normals.push_back(out);
            surface.skin.push_back({.bones = {static_cast<std::uint8_t>(wire.bone)}});
            if (joint == 0) continue;
            const std::uint32_t a = first + (joint - 1) * sides + side;
            // The remainder joins the last side to the first and so closes the tube.
            const std::uint32_t b = first + (joint - 1) * sides + (side + 1) % sides;
            surface.indices.insert(surface.indices.end(), {a, b, b + sides, a, b + sides, a + sides});
        }
    }
}

}  // namespace

void AppendWires(Surface& surface, const Part& part, int level) {
    // With three points the finest level has 5 rings of 4 vertices and 32 triangles, the others 3
    // rings of 3 and 12 triangles.
    for (const Wire& wire : part.wires) AppendWire(surface, wire, level == 0 ? 4 : 3, level == 0 ? 2 : 1);
}

}  // namespace wick::bake
