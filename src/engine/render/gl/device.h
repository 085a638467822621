#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/textures.h"
#include "engine/render/material.h"

namespace wick::render::gl {

enum class Mixing { Replace, Over, Add };

/// What every pass draws with.
class Device {
public:
    Device();

    /// Makes a variant of a shader current, with the values of `sources` and then the global ones.
    /// False when the shader is unusable, and nothing should be drawn.
    bool Use(const std::string& shader, const std::string& macros, const ShaderValues& first,
             const ShaderValues& second = {}, const ShaderValues& third = {});
    /// Covers the viewport with the current shader, without depth.
    void FillViewport(Mixing mixing);
    /// Stretches a render target over the viewport.
    void DrawTexture(const TexturePtr& source, Mixing mixing, bool sharpen = false);

    /// A render target that nobody else holds.
    TexturePtr Temporary(glm::ivec2 size, TextureFormat format);
    /// Frees the temporary targets that have lain unused for some frames.
    void EndFrame();

    static void SetMixing(Mixing mixing);

    const ContextToken context = std::make_shared<int>();
    Textures textures{context};
    Geometry geometry{context};

private:
    struct Pooled {
        TexturePtr target;
        int idleFrames = 0;
    };

    std::map<std::string, Program> programs_;
    std::vector<Pooled> pool_;
    MeshPtr quad_ = Mesh::Quad();
};

/// What a full-screen shader knows of the picture that it reads.
ShaderValues SourceValues(const TexturePtr& source);
/// "#define KEYWORD" for each of the enabled keywords.
std::string KeywordMacros(const ShaderValues& values);

}  // namespace wick::render::gl
