#pragma once

#include "engine/render/mesh_data.h"

namespace wick::render {

/// Centred on the origin, with u along `right` and v along `up`; it faces whoever sees them that way round.
MeshLevel QuadShape(glm::vec3 right, glm::vec3 up);
/// A cube of side 1.
MeshLevel BoxShape();
/// Of diameter 1, with u around the y axis and v from pole to pole.
MeshLevel SphereShape(int segments, int rings);

}  // namespace wick::render
