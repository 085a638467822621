#include "core/images.h"

#include <map>

#include "engine/engine.h"

namespace wick::game {
namespace {

struct ImageCache {
    std::map<IMAGE_TYPE, render::TexturePtr> textures;
};

}  // namespace

render::TexturePtr Images::getTexture(IMAGE_TYPE id) {
    auto& texture = PerRun<ImageCache>().textures[id];
    if (!texture) texture = render::Texture::Load("TEXTURES/" + NameOf(id));
    return texture;
}

void Images::ReleaseAllImages() {
    PerRun<ImageCache>().textures.clear();
}

}  // namespace wick::game
