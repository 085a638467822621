/*
 * Builds ready-made materials through one helper that sets shader, texture, colour and blend,
 * leaving the other fields at their defaults.
 */
#include "engine/render/material.h"

namespace wick::render {
namespace {

MaterialPtr Make(const char* shader, TexturePtr texture, Color color, Blend blend) {
    auto material = std::make_shared<Material>();
    material->shader = shader;
    material->mainTexture = std::move(texture);
    material->color = color;
    material->blend = blend;
    return material;
}

}  // namespace

MaterialPtr Material::Lit(TexturePtr texture, Color color, float gloss) {
    MaterialPtr material = Make(shader::kLit, std::move(texture), color, Blend::Opaque);
    material->gloss = gloss;
    return material;
}

MaterialPtr Material::Scenery(TexturePtr texture, Blend blend) {
    return Make(shader::kScenery, std::move(texture), {1, 1, 1, 1}, blend);
}

MaterialPtr Material::Unlit(TexturePtr texture, Color color, Blend blend) {
    MaterialPtr material = Make(shader::kUnlit, std::move(texture), color, blend);
    // Whatever is not Opaque, Cutout included, shows from both sides, since ScenePass culls back
    // faces only where twoSided is false.
    material->twoSided = blend != Blend::Opaque;
    return material;
}

}  // namespace wick::render
