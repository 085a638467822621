#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/record.h"
#include "engine/render/texture.h"

namespace wick::game {

/// The tuning of the post-processing chain: a JSON asset. Blur sizes are in texels of a picture 512 high.
struct PostProcessSettings {
    NESTED_ENUM(EQuality, Low, Medium, High);

    /// One object for the whole run, which the chain also writes to. None when the asset is missing or damaged.
    static std::shared_ptr<PostProcessSettings> Load(std::string_view path);

    bool HasBloom() const { return m_bBloom && m_iBloomIterations > 0; }
    bool HasLensFlares() const { return m_bLensFlares && m_iLensFlareInterations > 0; }

    bool m_bBloom = false;
    float m_fBloomThreshold = 1;
    float m_fBloomIntensity = 1;
    int m_iBloomIterations = 1;
    float m_fBloomBlurSize = 0.5f;
    bool m_bHQBloom = false;  // three levels, each with an entry of the lists below
    std::array<float, 4> m_fBloomIntensities{1, 1, 1, 1};
    std::array<float, 4> m_fBloomBlurSizes{1, 1, 1, 1};
    std::array<Color, 4> m_cBloomColors;

    bool m_bLensFlares = false;
    Color m_cLensFlareColor;
    float m_fLensFlareSize = 1;
    int m_iLensFlareInterations = 1;

    bool m_bLensDirt = false;
    render::TexturePtr m_LensDirtTexture;  // only tested for presence, as is m_LUT
    std::string m_LensDirtPath;
    float m_fLensDirtMultiplier = 1;
    float m_fLensDirtExtent = 1;

    float m_fExposure = 2;  // 2 leaves the picture as bright as it was
    float m_fBrightness = 1;
    float m_fContrast = 1;
    float m_fSaturation = 1;
    render::TexturePtr m_LUT;
    std::string m_LUTPath;  // sixteen slices of 16 by 16, side by side
    float m_fColorGradingMult = 0;

    bool m_bDOF = false;
    bool m_bBokeh = false;
    float m_fBokehSize = 1.2f;
    float m_fFocusDistance = 0.5f;  // as a share of the camera's far plane; all that is nearer stays sharp
    float m_fApature = 1;
    bool m_bSmartBlur = true;

    bool m_bGodRays = false;
    float m_fGodRaysExposure = 0.5f;
    float m_fDensity = 0.29f;
    float m_fWeight = 1.2f;
    EQuality m_GodRaysQuality = EQuality::Low;

    std::string m_PPShader;

    RECORD_FIELDS(m_bBloom, m_fBloomThreshold, m_fBloomIntensity, m_iBloomIterations, m_fBloomBlurSize, m_bHQBloom,
                  m_fBloomIntensities, m_fBloomBlurSizes, m_cBloomColors, m_bLensFlares, m_cLensFlareColor,
                  m_fLensFlareSize, m_iLensFlareInterations, m_bLensDirt, m_LensDirtPath, m_fLensDirtMultiplier,
                  m_fLensDirtExtent, m_fExposure, m_fBrightness, m_fContrast, m_fSaturation, m_LUTPath,
                  m_fColorGradingMult, m_bDOF, m_bBokeh, m_fBokehSize, m_fFocusDistance, m_fApature, m_bSmartBlur,
                  m_bGodRays, m_fGodRaysExposure, m_fDensity, m_fWeight, m_GodRaysQuality, m_PPShader)
};

}  // namespace wick::game
