#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "presentation/post_processing/eye_adaptation.h"

namespace wick::game {

/// Runs the chain of full-screen effects over its camera's picture, on devices of the two highest quality levels.
class PostProcessingScriptable : public render::ImageEffect {
public:
    /// Gives a camera's node the match's look.
    static void AddForMatch(Node& camera);

    /// Loads the settings from their path, if there is one, and then does as `Refresh`.
    void RefreshAssets();
    /// Finds the sun, and loads the textures that the settings name.
    void Refresh();
    /// Whether there is a material to draw with. It is made, and its keywords are fixed, on the first asking.
    bool CheckResources();
    /// While paused, the picture is blurred into a backdrop.
    void SetPaused(bool paused) { m_bIsPaused = paused; }

    void OnPreRender(render::Graphics& graphics) override;
    void OnRenderImage(render::Graphics& graphics, const render::TexturePtr& source,
                       const render::TexturePtr& destination) override;

    std::shared_ptr<PostProcessSettings> m_PPSettings;
    std::string m_PPSettingsPath;
    bool m_bAutoEyeExposure = false;
    bool m_bMotionBlur = false;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void SetShaderParams();
    render::TextureFormat TargetFormat() const;
    glm::mat4 CalculateVPMatrix() const;
    bool HasGodRays() const { return m_PPSettings->m_bGodRays && m_tSun; }
    render::TexturePtr BlurMotion(PostPasses& passes, const render::TexturePtr& source);

    Ref<render::Camera> camComponent;
    Ref<Node> m_tSun;
    render::MaterialPtr m_PPMat;
    render::TexturePtr m_LensDirtTexture;
    render::TexturePtr m_LUT;
    std::string m_sCurrentLensDirtPath;
    std::string m_sLUTPath;
    std::optional<EyeAdaptation> eyeAdaptation;
    Ref<render::Camera> m_velocityCamera;
    render::TexturePtr m_velocityBuffer;
    glm::mat4 m_previousVPMatrix{1};  // as of the last late update
    glm::mat4 prevViewProjMat{1};     // as of the last frame drawn
    float smoothedFrameTime = 0;
    bool m_bIsHDRTexturesSupported = false;
    bool m_bIsPaused = false;
};

}  // namespace wick::game
