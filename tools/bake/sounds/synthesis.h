#pragma once

#include "bake/sounds/recipe.h"
#include "bake/sounds/waveform.h"

namespace wick::bake {

/// `folder` is where the recipe lies. The same seed gives the same recording.
Waveform Record(const Take& take, const std::filesystem::path& folder, uint64_t seed);

}  // namespace wick::bake
