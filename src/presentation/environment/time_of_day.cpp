/*
 * Turns an hour into the look of a scene. On the first frame the device's hour is stored, and
 * UpdateTOD blends a key for it with KeyAt, then hands the result to the sky and ambient light, to
 * the global shader values and to the sun. Floodlights depend on the hour alone, so they switch
 * even with no keys. After SetTimeOfDay, UpdateTOD has to be called for the new hour to show.
 */
#include "presentation/environment/time_of_day.h"

#include "core/quality_level.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/render/environment.h"
#include "engine/render/render_settings.h"

namespace wick::game {
namespace {

using render::RenderSettings;

constexpr float kFloodlightsOff = 5;  // hours
constexpr float kFloodlightsOn = 20;
constexpr float kLastHour = 23;
constexpr int kEmissiveShaderLevel = 600;
constexpr float kFlareDistance = 10000;

void ApplyToAtmosphere(const TimeOfDay::TODParams& key) {
    const Ref<render::Environment> environment = FindComponent<render::Environment>();
    if (!environment) return;
    environment->ambientSky = key.m_cSkyColor;
    environment->ambientEquator = key.m_cEquatorColor;
    environment->ambientGround = key.m_cGroundColor;
    if (!environment->sky) return;
    environment->sky->SetColor("_HorizonColor", key.m_cHorizonColor);
    environment->sky->SetColor("_ZenithColor", key.m_cZenithColor);
    environment->sky->SetFloat("_GradientFallOff", key.m_fGradientFallOff);
}

void ApplyToShaders(const TimeOfDay::TODParams& key, float hour) {
    RenderSettings& settings = RenderSettings::Current();
    settings.globals.SetColor("_Emission", key.m_EmissionColor);
    // Red alone decides whether there is emission. Without it the level returns to that of the
    // quality setting; with it a detailed level becomes kEmissiveShaderLevel, and a lower one is
    // left alone.
    if (key.m_EmissionColor.r <= 0)
        settings.shaderLevelOfDetail = QualityLevel::m_iShaderLODLevel();
    else if (settings.shaderLevelOfDetail >= RenderSettings::kDetailedShaderLevel)
        settings.shaderLevelOfDetail = kEmissiveShaderLevel;

    settings.globals.SetColor("_CloudAmbientColor", key.m_cCloudAmbientColor);
    settings.globals.SetColor("_CloudDiffuseColor", key.m_cCloudDiffuseColor);
    settings.globals.SetFloat("_CloudOffset", hour / kLastHour);
}

}  // namespace

TimeOfDay::TODParams TimeOfDay::KeyAt(std::span<const TODParams> keys, float hour) {
    std::size_t current = 0;
    // Finds the last key that starts before the hour, so the keys must rise. With keys at 0, 6 and
    // 18, hour 12 lies halfway from the second to the third. Hour 20 takes the last key with the
    // first as its neighbour, where the blend factor stays 0 and the last key holds.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (hour > keys[i].m_fTimeStart) current = i;
    const TODParams& from = keys[current];
    const TODParams& to = keys[(current + 1) % keys.size()];
    const float t = InverseLerp(from.m_fTimeStart, to.m_fTimeStart, hour);

    TODParams key;
    // Each field is named by a pointer to member; one added to TODParams but not listed below
    // would keep its default value in the result.
    const auto blend = [&](auto... fields) { ((key.*fields = Lerp(from.*fields, to.*fields, t)), ...); };
    blend(&TODParams::m_fTimeStart, &TODParams::m_cSkyColor, &TODParams::m_cEquatorColor, &TODParams::m_cGroundColor,
          &TODParams::m_fSunAngle, &TODParams::m_fEquatorAngle, &TODParams::m_cSunColor, &TODParams::m_fSunIntensity,
          &TODParams::m_cHorizonColor, &TODParams::m_cZenithColor, &TODParams::m_fGradientFallOff,
          &TODParams::m_EmissionColor, &TODParams::m_cCloudDiffuseColor, &TODParams::m_cCloudAmbientColor);
    return key;
}

void TimeOfDay::OnFirstFrame() {
    if (!m_fSunLight) FindSun();
    const int hour = Clock::LocalNow().ToCalendar().hour;
    Log::Info("Current Time: {}", hour);
    m_fCurrentTime = static_cast<float>(hour);
    UpdateTOD();
}

void TimeOfDay::FindSun() {
    if (const Ref<Node> sun = FindNode("Directional Light")) m_fSunLight = sun->Get<render::Light>();
    // Applies only to a sun found here; a light set beforehand keeps its own shadow setting.
    if (m_fSunLight && RenderSettings::Current().shaderLevelOfDetail < RenderSettings::kDetailedShaderLevel)
        m_fSunLight->shadows = false;
}

void TimeOfDay::UpdateTOD() {
    if (!todParams.empty()) {
        const TODParams key = KeyAt(todParams, m_fCurrentTime);
        ApplyToAtmosphere(key);
        ApplyToShaders(key, m_fCurrentTime);
        if (m_fSunLight) ApplyToSun(key);
    }
    // Lit from 20 up to but not including 5: on at 20 and 4, off at 5 and 19.
    if (m_FloodLight) m_FloodLight->SetActive(m_fCurrentTime < kFloodlightsOff || m_fCurrentTime >= kFloodlightsOn);
}

void TimeOfDay::ApplyToSun(const TODParams& key) const {
    // The order of the factors matters, since quaternion products do not commute.
    m_fSunLight->node().SetRotation(Quat::AngleAxis(key.m_fSunAngle, kRight) *
                                    Quat::AngleAxis(key.m_fEquatorAngle, kUp));
    m_fSunLight->color = key.m_cSunColor;
    m_fSunLight->intensity = key.m_fSunIntensity;
}

void SunFlarePosition::OnUpdate() {
    // Negated because the light travels along Forward: a sun shining straight down puts the flare
    // 10000 above the origin.
    if (dirLight) node().SetPosition(dirLight->Forward() * -kFlareDistance);
}

}  // namespace wick::game
