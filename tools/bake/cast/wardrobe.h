#pragma once

#include "bake/common/baker.h"

namespace wick::bake {

/// Draws the jerseys, kits and skins that art/cast/wardrobe.txt lists, each by filling in an SVG pattern.
void BakeWardrobe(const Folders& folders);

}  // namespace wick::bake
