#pragma once

#include <filesystem>
#include <span>

#include "bake/clips/choreography.h"

namespace wick::bake {

/// Writes the striker's, the fielders' and the keeper's clip tables from the clips' own rows and events: each as a
/// data file, which a download may replace, and as the built-in copy that stands in for a damaged one.
void WriteClipTables(std::span<const BakedClip> clips, const std::filesystem::path& assets);

}  // namespace wick::bake
