#pragma once

#include <memory>
#include <string>

#include "engine/render/shader_values.h"

namespace wick::render {

/// The engine's shaders, each the file "Shaders/<name>.glsl" of the packed assets.
namespace shader {
/// Lit at every pixel: people and props. A "_SkinColor" value tints it.
inline constexpr const char* kLit = "Lit";
/// Lit at the vertices: buildings and turf. Glows by "_Emission" where the vertex alpha is below 1.
inline constexpr const char* kScenery = "Scenery";
/// Texture times colour, with no light and no haze: markers and glows.
inline constexpr const char* kUnlit = "Unlit";
/// Reads "_HorizonColor", "_ZenithColor" and "_GradientFallOff"; its main texture is the clouds.
inline constexpr const char* kSky = "Sky";
}  // namespace shader

/// How a surface meets what is behind it. Surfaces are drawn in this order.
enum class Blend {
    Opaque,
    Cutout,    // opaque where the texture's alpha is above a half
    Decal,     // blended, lying on the ground, beneath the shadows
    Alpha,     // blended, back to front
    Additive,  // adds light
};

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// Shared by pointer: a change shows on every renderer that holds it.
struct Material : ShaderValues {
    static MaterialPtr Lit(TexturePtr texture, Color color = {1, 1, 1, 1}, float gloss = 0);
    static MaterialPtr Scenery(TexturePtr texture, Blend blend = Blend::Opaque);
    static MaterialPtr Unlit(TexturePtr texture, Color color = {1, 1, 1, 1}, Blend blend = Blend::Alpha);

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    std::string shader = shader::kLit;
    Blend blend = Blend::Opaque;
    TexturePtr mainTexture;  // none draws as white
    Vec2 mainTextureScale{1, 1};
    Vec2 mainTextureOffset;  // v from the bottom
    Color color{1, 1, 1, 1};
    float gloss = 0;  // 0 is cloth, with a soft sheen and no highlight; 0.25 skin; 1 a polished helmet
    /// Below 0 keeps a texture sharp at a grazing angle, far more cheaply than anisotropic filtering.
    float mipBias = 0;
    int order = 0;  // among surfaces of one blend, lower is drawn first
    bool twoSided = false;
    bool depthTest = true;  // false draws over everything before it
};

}  // namespace wick::render
