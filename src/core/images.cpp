/*
 * Loads a texture by its image type on first request and keeps it in per-run storage until
 * ReleaseAllImages empties the map.
 */
#include "core/images.h"

#include <map>

#include "engine/engine.h"

namespace wick::game {
namespace {

struct Loaded {
    std::map<IMAGE_TYPE, render::TexturePtr> imageCache;
};

}  // namespace

render::TexturePtr Images::getTexture(IMAGE_TYPE id) {
    auto& texture = PerRun<Loaded>().imageCache[id];
    // A load that yields null leaves an empty entry, so the next request for that id loads again.
    if (!texture) texture = render::Texture::Load("TEXTURES/" + NameOf(id));
    return texture;
}

void Images::ReleaseAllImages() {
    PerRun<Loaded>().imageCache.clear();
}

}  // namespace wick::game
