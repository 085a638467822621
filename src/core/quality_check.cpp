/*
 * Chooses the device's quality level, turns it into shader settings and a render size, and moves
 * on to the permissions scene. QualityLevel::Initialize has to run first, because the shader
 * level, the keywords and SetLowResolution all depend on its choice.
 */
#include "core/quality_check.h"

#include "core/quality_level.h"
#include "core/resolution_manager.h"
#include "core/scene_names.h"
#include "engine/render/render_settings.h"
#include "plugins/plugins.h"

namespace wick::game {
namespace {

constexpr int kLeastLevelForBoxProjection = 400;

}  // namespace

void QualityCheck::OnCreate() {
    plugins::VKPluginsManager::InitializeUtilClasses();
    QualityLevel::Initialize();

    auto& settings = render::RenderSettings::Current();
    settings.shaderLevelOfDetail = QualityLevel::m_iShaderLODLevel();
    Log::Info("Quality Level Selected: {}", QualityLevel::m_iQualityLevel());
    Log::Info("Shader LOD Selected: {}", settings.shaderLevelOfDetail);
    // Detailed shaders, at 500, get box projection; plain ones, at 110, do not.
    settings.globals.ChooseKeyword(settings.shaderLevelOfDetail < kLeastLevelForBoxProjection, "_BOX_PROJ_OFF",
                                   "_BOX_PROJ_ON");
    // The two highest levels turn per-object tone mapping off.
    settings.globals.ChooseKeyword(QualityLevel::m_iQualityLevel() >= QualityLevel::EHighLOD_LowPP,
                                   "PER_OBJECT_TONE_MAPPING_OFF", "PER_OBJECT_TONE_MAPPING_ON");
    settings.globals.SetFloat("_BlobShadowOpacity", 0);

    ResolutionManager::SetLowResolution();
    StartRoutine(GoToNextScene());
}

Routine QualityCheck::GoToNextScene() {
    // Lets the current frame finish before the scene changes.
    co_await EndOfFrame();
    Scenes::Load(scene::kPermissions);
}

}  // namespace wick::game
