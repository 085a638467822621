#pragma once

#include <span>
#include <vector>

#include "engine/render/light.h"
#include "engine/scene/node.h"

namespace wick::game {

/// Lights a ground for the hour of the device's clock, once, when its scene starts.
class TimeOfDay : public Component {
public:
    /// The lighting at one hour.
    struct TODParams {
        float m_fTimeStart = 0;
        Color m_cSkyColor, m_cEquatorColor, m_cGroundColor;  // ambient light
        float m_fSunAngle = 0;                               // degrees about the x axis
        float m_fEquatorAngle = 0;                           // degrees about the y axis
        Color m_cSunColor;
        float m_fSunIntensity = 0;
        Color m_cHorizonColor, m_cZenithColor;
        float m_fGradientFallOff = 1;
        Color m_EmissionColor = kBlack;
        Color m_cCloudDiffuseColor, m_cCloudAmbientColor;
    };

    /// Blends the keys on either side of the hour. The first and last keys hold: nothing blends across midnight.
    /// There must be at least one.
    static TODParams KeyAt(std::span<const TODParams> keys, float hour);

    void UpdateTOD();
    float m_TimeOfDay() const { return m_fCurrentTime; }
    /// Does not light the scene again.
    void SetTimeOfDay(float hour) { m_fCurrentTime = hour; }

    float m_fCurrentTime = 0;
    Ref<render::Light> m_fSunLight;    // that of the node "Directional Light", unless set
    std::vector<TODParams> todParams;  // by rising hour
    Ref<Node> m_FloodLight;

private:
    void OnFirstFrame() override;
    void FindSun();
    void ApplyToSun(const TODParams& key) const;
};

/// Keeps a flare in the sky where the sun's light comes from.
class SunFlarePosition : public Component {
public:
    Ref<Node> dirLight;

private:
    void OnUpdate() override;
};

}  // namespace wick::game
