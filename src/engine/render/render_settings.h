#pragma once

#include <optional>

#include "engine/render/shader_values.h"

namespace wick::render {

/// What holds for every camera and material of the run.
struct RenderSettings {
    static RenderSettings& Current();

    ShaderValues globals;  // a material's own value of the same name wins
    /// The global level of detail: from `kDetailedShaderLevel` up, meshes keep their finer levels farther away.
    int shaderLevelOfDetail = 600;
    static constexpr int kDetailedShaderLevel = 500;
    int qualityPreset = 2;       // 0 to 2; the higher ones blend between mip levels
    bool softVegetation = true;  // foliage may blend its edges rather than cut them; no ground has any yet
    /// The size that the cameras draw at, when smaller than the window. The interface is always drawn sharp.
    std::optional<glm::ivec2> renderSize;
};

}  // namespace wick::render
