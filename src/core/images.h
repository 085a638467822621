#pragma once

#include "core/image_type.h"
#include "engine/render/texture.h"

namespace wick::game {

// The pictures that the immediate-mode screens draw. Every change of game state empties the cache.
class Images {
public:
    // None when there is no such picture.
    static render::TexturePtr getTexture(IMAGE_TYPE id);
    static void ReleaseAllImages();
};

}  // namespace wick::game
