#pragma once

#include "engine/render/gl/device.h"

namespace wick::render::gl {

/// The multisampled colour and depth that a camera draws into.
class SceneBuffer {
public:
    SceneBuffer(const ContextToken& context, glm::ivec2 size);

    glm::ivec2 Size() const { return size_; }
    /// Makes it the place to draw, emptied.
    void Begin(Color background);
    /// Makes it the place to draw again.
    void Resume();
    /// Into an `RGBA8` or `Depth` render target of the same size.
    void Resolve(Device& device, const Texture& target);

private:
    glm::ivec2 size_;
    Framebuffer framebuffer_;
    Renderbuffer color_;
    Renderbuffer depth_;
};

}  // namespace wick::render::gl
