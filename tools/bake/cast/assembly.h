#pragma once

#include <span>

#include "bake/cast/shape_file.h"
#include "bake/cast/surface.h"

namespace wick::bake {

using PartLevels = std::array<Surface, kLevelsOfDetail>;

/// Puts a model's pieces together, with texture coordinates and the shade that they cast on one another.
/// `surfaces` goes with the file's parts.
render::MeshData Assemble(const Model& model, const ShapeFile& shapes, std::span<const PartLevels> surfaces,
                          const anim::Skeleton& skeleton);

}  // namespace wick::bake
