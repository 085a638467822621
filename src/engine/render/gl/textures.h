#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace wick::render::gl {

/// Keeps textures' copies on the device up to date. Pictures lie there top row first, with premultiplied alpha;
/// render targets bottom row first, as they were drawn.
class Textures {
public:
    explicit Textures(ContextToken context);

    /// None binds plain white.
    void Bind(int unit, const Texture* texture);
    GLuint FramebufferOf(const Texture& target);
    /// Makes the whole of a render target the place to draw.
    void DrawInto(const Texture& target);
    /// The format in which the device really holds a render target.
    GLenum StorageOf(TextureFormat format) const;

private:
    struct Copy;
    Copy& CopyOf(const Texture& texture);
    void Allocate(const Texture& texture, Copy& copy);

    ContextToken context_;
    TexturePtr white_;
    bool floatTargets_;
};

}  // namespace wick::render::gl
