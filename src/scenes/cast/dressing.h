#pragma once

#include <string>

#include "scenes/cast.h"

namespace wick::game::cast {

/// The material of whatever is coloured by its vertices alone.
render::MaterialPtr PaintedMaterial(float gloss);

/// Makes `model` a rigged person, with the body mesh "Cast/" + `body`.
Figure MakeFigure(Node& model, const std::string& body, const Outfit& outfit, std::string_view skinName = "ASIAN_02");
/// A further skinned mesh that moves with the figure, on a node of its own.
Ref<render::SkinnedMeshRenderer> AddWorn(const Figure& figure, std::string nodeName, const std::string& mesh,
                                         std::vector<render::MaterialPtr> materials);

}  // namespace wick::game::cast
