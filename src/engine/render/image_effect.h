#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace wick::render {

class Camera;

/// What an image effect may do while a frame is being drawn.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// A bilinear render target from the pool, with undefined contents. Letting go of it returns it.
    virtual TexturePtr Temporary(int width, int height, TextureFormat format) = 0;
    virtual void Copy(const TexturePtr& source, const TexturePtr& destination) = 0;
    /// Fills `destination` by the material's shader, compiled with the macro PASS, with `source` as "_MainTex".
    virtual void Blit(const TexturePtr& source, const TexturePtr& destination, const Material& material, int pass) = 0;
    /// Draws the solid surfaces that `camera` sees into its target texture, all with one shader.
    virtual void RenderWithShader(const Camera& camera, const std::string& shader) = 0;
};

/// Reworks the picture of the camera on its node, while enabled. The camera's depth buffer is "_CameraDepthTexture".
class ImageEffect : public Component {
public:
    virtual void OnPreRender(Graphics& /*graphics*/) {}
    virtual void OnRenderImage(Graphics& graphics, const TexturePtr& source, const TexturePtr& destination) = 0;
};

}  // namespace wick::render
