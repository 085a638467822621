#pragma once

#include <cstdint>

#include "bake/cast/solid.h"
#include "engine/render/mesh_data.h"

namespace wick::bake {

/// A part as triangles.
struct Surface {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<render::SkinWeights> skin;
    std::vector<std::uint32_t> indices;
};

/// The part's solids at the fineness of its cell: positions and indices only.
Surface TraceSolids(const Part& part);
/// Adds the part's wires, with fewer sides and joints at a coarser level.
void AppendWires(Surface& surface, const Part& part, int level);

std::array<Surface, kLevelsOfDetail> MeshPart(const Part& part);

}  // namespace wick::bake
