#pragma once

#include <span>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/draw_plan.h"
#include "engine/render/environment.h"
#include "engine/render/gl/scene_buffer.h"
#include "engine/render/shadow_plan.h"

namespace wick::render::gl {

/// Draws the world as cameras see it.
class ScenePass {
public:
    explicit ScenePass(Device& device);

    /// Notes where everything stands, and how it is lit, for the views of this frame.
    void BeginFrame();
    /// Lets go of the scene.
    void EndFrame();

    /// `screenShare` is how much of the screen's height the view takes.
    void Draw(const Camera& camera, float screenShare, SceneBuffer& buffer);
    /// The solid surfaces alone, all with one shader.
    void DrawWithShader(const Camera& camera, const std::string& shader, SceneBuffer& buffer);

private:
    void LookFrom(const View& view);
    Color BackgroundOf(const Camera& camera) const;
    void DrawCalls(std::span<const DrawCall> calls, Blend blend, const std::string& replacementShader = {});
    void UploadPose(const DrawCall& call);
    bool UseMaterial(const Material& material, const glm::mat4& model, const std::string& shader);
    void DrawSky();
    void DrawSilhouettes(const ShadowPlan& shadows);
    void DrawShadows(const ShadowPlan& shadows);

    Device& device_;
    std::vector<Drawable> drawables_;
    Atmosphere atmosphere_;
    ShadowLight shadowLight_;
    ShaderValues viewValues_;
    ShaderValues callValues_;
    std::vector<Vertex> posedVertices_;
    MeshPtr skyDome_;
    TexturePtr shadowAtlas_;
};

}  // namespace wick::render::gl
