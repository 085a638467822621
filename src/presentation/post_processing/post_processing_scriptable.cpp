/*
 * Draws a camera's picture through the post-processing chain. The first frame loads settings and
 * textures. After that, late updates record the camera's matrix and a smoothed frame time, the
 * pre-render step draws a velocity buffer if motion blur is on, and the image step runs the
 * effects, from motion blur to composite, through a PostPasses made for that frame. The component
 * disables itself when the quality level is too low, the settings fail to load or no material can
 * be made.
 */
#include "presentation/post_processing/post_processing_scriptable.h"

#include "core/quality_level.h"
#include "core/resolution_manager.h"
#include "engine/render/interpolated.h"
#include "engine/render/render_settings.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace wick::game {
namespace {

using render::TextureFormat;
using render::TexturePtr;

constexpr const char* kVelocityShader = "Hidden/Velocity";
constexpr int kDefaultLayer = 0;
constexpr float kSunDistance = 500;
constexpr float kShutterRate = 15;  // motion is smeared over the time of one frame at this rate
constexpr float kFrameTimeSmoothing = 0.2f;

render::ShaderValues& Globals() {
    return render::RenderSettings::Current().globals;
}

void RefreshTexture(TexturePtr& texture, std::string& loadedPath, const std::string& path, bool wanted,
                    bool settingsHoldOne) {
    // Only an empty path drops the texture; one that is no longer wanted stays loaded. Below, the
    // path is recorded even if loading gives nothing.
    if (path.empty()) {
        texture = nullptr;
        loadedPath.clear();
    } else if (wanted && (!settingsHoldOne || path != loadedPath)) {
        texture = render::Texture::Load(path);
        if (texture) texture->filter = render::TextureFilter::Bilinear;
        loadedPath = path;
    }
}

}  // namespace

void PostProcessingScriptable::AddForMatch(Node& camera) {
    auto& effect = camera.Add<PostProcessingScriptable>();
    effect.m_PPSettingsPath = "PostProcessing/Match";
    effect.m_bAutoEyeExposure = true;
}

void PostProcessingScriptable::OnEnable() {
    if (!m_bMotionBlur) return;
    m_velocityCamera = Node::Create("Velocity Camera").Add<render::Camera>();
    // Kept disabled because OnPreRender draws it explicitly, with a shader of its own.
    m_velocityCamera->SetEnabled(false);
    Globals().SetMatrix("_KineblurBackMatrix", glm::mat4(1));
}

void PostProcessingScriptable::OnDisable() {
    if (m_velocityCamera) std::exchange(m_velocityCamera, nullptr)->node().Destroy();
}

void PostProcessingScriptable::OnFirstFrame() {
    camComponent = node().Get<render::Camera>();
    camComponent->allowHDR = true;
    m_bIsHDRTexturesSupported = render::Texture::SupportsRenderTarget(TextureFormat::RGBAHalf);
    ResolutionManager::SetLowResolution();
    if (QualityLevel::m_iQualityLevel() < QualityLevel::EHighLOD_LowPP) return SetEnabled(false);

    Globals().ChooseKeyword(false, "PER_OBJECT_TONE_MAPPING_ON", "PER_OBJECT_TONE_MAPPING_OFF");
    // Both start from the present view, so that the first frame does not show a jump from the
    // identity matrix.
    m_previousVPMatrix = prevViewProjMat = CalculateVPMatrix();
    RefreshAssets();
}

void PostProcessingScriptable::OnLateUpdate() {
    // The global gets the matrix of the previous late update, while the present one is stored for
    // the next.
    Globals().SetMatrix("_KineblurVPMatrix", std::exchange(m_previousVPMatrix, CalculateVPMatrix()));
    // The first update takes the frame's time whole, later ones move a fifth of the way: from
    // 0.020, a frame of 0.030 leads to 0.022.
    smoothedFrameTime = Lerp(smoothedFrameTime, Time::Delta(), smoothedFrameTime > 0 ? kFrameTimeSmoothing : 1);
}

void PostProcessingScriptable::RefreshAssets() {
    // Without a path, settings assigned from outside are kept. If there are none either,
    // OnRenderImage switches the effect off.
    if (!m_PPSettingsPath.empty()) {
        m_PPSettings = PostProcessSettings::Load(m_PPSettingsPath);
        if (!m_PPSettings) return SetEnabled(false);
    }
    Refresh();
}

void PostProcessingScriptable::Refresh() {
    if (!m_PPSettings) return;
    const PostProcessSettings& settings = *m_PPSettings;
    if (const Ref<Node> sun = FindNode("GodRaysDirection")) m_tSun = sun;
    RefreshTexture(m_LensDirtTexture, m_sCurrentLensDirtPath, settings.m_LensDirtPath, settings.m_bLensDirt,
                   settings.m_LensDirtTexture != nullptr);
    RefreshTexture(m_LUT, m_sLUTPath, settings.m_LUTPath, settings.m_fColorGradingMult > 0, settings.m_LUT != nullptr);
}

bool PostProcessingScriptable::CheckResources() {
    if (!m_PPMat && m_PPSettings && !m_PPSettings->m_PPShader.empty()) {
        m_PPMat = std::make_shared<render::Material>();
        m_PPMat->shader = m_PPSettings->m_PPShader;
        SetShaderParams();
    }
    return m_PPMat != nullptr;
}

void PostProcessingScriptable::SetShaderParams() {
    const PostProcessSettings& settings = *m_PPSettings;
    m_PPMat->ChooseKeyword(settings.HasBloom(), "BLOOM_ON", "BLOOM_OFF");
    m_PPMat->ChooseKeyword(settings.HasLensFlares(), "LENS_FLARES_ON", "LENS_FLARES_OFF");
    m_PPMat->ChooseKeyword(settings.m_bLensDirt && settings.m_fLensDirtMultiplier > 0, "LENS_DIRT_ON", "LENS_DIRT_OFF");
    // Depends on the loaded texture, as the god rays depend on the sun, so Refresh has to run
    // before the first CheckResources.
    m_PPMat->ChooseKeyword(m_LUT != nullptr, "COLOR_GRADING_ON", "COLOR_GRADING_OFF");
    m_PPMat->ChooseKeyword(settings.m_bDOF, "DOF_ON", "DOF_OFF");
    m_PPMat->ChooseKeyword(HasGodRays(), "GODRAYS_ON", "GODRAYS_OFF");
    m_PPMat->ChooseKeyword(settings.m_bSmartBlur, "SMART_BLUR", "SIMPLE_BLUR");
    Globals().ChooseKeyword(settings.m_bDOF, "WITH_DOF", "NO_DOF");
    Globals().ChooseKeyword(HasGodRays(), "WITH_GODRAYS", "NO_GODRAYS");
}

TextureFormat PostProcessingScriptable::TargetFormat() const {
    return camComponent->allowHDR && m_bIsHDRTexturesSupported ? TextureFormat::RGBAHalf : TextureFormat::RGBA8;
}

glm::mat4 PostProcessingScriptable::CalculateVPMatrix() const {
    return camComponent->ProjectionMatrix() * camComponent->WorldToCameraMatrix();
}

void PostProcessingScriptable::OnPreRender(render::Graphics& graphics) {
    if (!m_bMotionBlur || !m_velocityCamera || !camComponent) return;
    const Vec2 quarter = camComponent->PixelRect().Size() / 4;
    // Both holders let go of the old buffer first, so that the pool can hand it out again.
    m_velocityBuffer = m_velocityCamera->targetTexture = nullptr;
    m_velocityBuffer =
        graphics.Temporary(static_cast<int>(quarter.x), static_cast<int>(quarter.y), TextureFormat::RGBAHalf);
    m_velocityBuffer->filter = render::TextureFilter::Point;

    render::Camera& camera = *m_velocityCamera;
    // Has to precede the assignments below, which replace some of the copied values.
    camera.CopyFrom(*camComponent);
    camera.node().SetLocalPose(render::DrawnPose(node()));
    camera.viewport = {0, 0, 1, 1};
    camera.clearMode = render::ClearMode::SolidColor;
    camera.backgroundColor = kBlack;
    camera.cullingMask = 1u << kDefaultLayer;
    camera.targetTexture = m_velocityBuffer;
    graphics.RenderWithShader(camera, kVelocityShader);
}

TexturePtr PostProcessingScriptable::BlurMotion(PostPasses& passes, const TexturePtr& source) {
    const glm::mat4 currentViewProjMat = CalculateVPMatrix();
    // Done before the early return, so that the matrix is up to date even after frames without
    // motion blur.
    const glm::mat4 previous = std::exchange(prevViewProjMat, currentViewProjMat);
    if (!m_bMotionBlur || !m_velocityBuffer) return source;

    // Leads from this frame's clip space back to the world, and on to the clip space of the last
    // frame drawn.
    m_PPMat->SetMatrix("_ToPrevViewProjCombined", previous * glm::inverse(currentViewProjMat));
    // A frame time of 1/60 gives 4 and one of 1/30 gives 2, so the smear spans 1/15 of a second at
    // either rate. The floor of 0.001 keeps the divisor above zero.
    m_PPMat->SetFloat("_VelocityScale", 1 / (kShutterRate * std::max(smoothedFrameTime, 0.001f)));
    return passes.BlurMotion(source, m_velocityBuffer);
}

void PostProcessingScriptable::OnRenderImage(render::Graphics& graphics, const TexturePtr& source,
                                             const TexturePtr& destination) {
    // A camera that was switched on late in the frame is drawn once before this has started.
    if (!camComponent) return graphics.Copy(source, destination);
    if (!CheckResources()) {
        // The destination still needs a picture in this frame, as disabling takes effect only for
        // later ones.
        graphics.Copy(source, destination);
        return SetEnabled(false);
    }

    PostProcessSettings& settings = *m_PPSettings;
    PostPasses passes(graphics, *m_PPMat, settings, source->Size(), TargetFormat());
    const TexturePtr whole = BlurMotion(passes, source);
    const TexturePtr half = passes.Reduce(whole, 2);
    const TexturePtr quarter = passes.Reduce(half, 4);
    if (m_bAutoEyeExposure) {
        // Made once and kept, since it carries the luminance over from frame to frame.
        if (!eyeAdaptation) eyeAdaptation.emplace(source->Size(), TargetFormat());
        eyeAdaptation->Adapt(graphics, *m_PPMat, passes.Reduce(quarter, 16));
    }

    // Has to come before BrightParts, which picks its size by this flag. The flag stays off in the
    // shared settings.
    if (QualityLevel::m_iQualityLevel() <= QualityLevel::EHighLOD_LowPP) settings.m_bHQBloom = false;
    const TexturePtr bright = passes.BrightParts(quarter);
    if (settings.HasBloom()) passes.AddBloom(source, bright, m_LensDirtTexture);
    if (settings.HasLensFlares()) passes.AddFlares(bright);
    if (settings.m_bDOF) passes.AddDepthOfField(half, quarter);
    // The sun is taken as a point 500 units from the world's origin, against its forward
    // direction: (0, -1, 0) gives (0, 500, 0).
    if (HasGodRays())
        passes.AddGodRays(whole, half, quarter, camComponent->WorldToViewportPoint(m_tSun->Forward() * -kSunDistance));

    passes.Provide("_LUTexture", m_LUT);
    if (m_bIsPaused)
        passes.CompositePaused(whole, destination);
    else
        passes.Composite(whole, destination);
}

}  // namespace wick::game
