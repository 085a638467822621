/*
 * Averages a small copy of the picture down to one pixel, then hands it to the shader beside the
 * value kept from the last call, so that the brightness is followed with a lag. The squares of the
 * chain are drawn afresh at each call, while the 1 by 1 targets carry the result over.
 */
#include "presentation/post_processing/eye_adaptation.h"

#include "engine/scene/time.h"

namespace wick::game {

using render::Texture;

EyeAdaptation::EyeAdaptation(glm::ivec2 screen, render::TextureFormat format)
    : m_CurrLuminanceRT(Texture::RenderTarget(1, 1, format)),
      m_PrevLuminanceRT(Texture::RenderTarget(1, 1, format)),
      m_AdaptLuminanceRT(Texture::RenderTarget(1, 1, format)) {
    for (const int side : ChainSides(screen)) m_tempLumRt.push_back(Texture::RenderTarget(side, side, format));
}

std::vector<int> EyeAdaptation::ChainSides(glm::ivec2 screen) {
    // Each side put in front is four times the next and below a sixteenth of the screen's shorter
    // side: 1920 by 1080 gives 67, hence 64, 16, 4.
    const int sourceSide = std::min(screen.x, screen.y) / 16;
    std::vector<int> sides{4};
    while (sides.front() * 4 < sourceSide) sides.insert(sides.begin(), sides.front() * 4);
    return sides;
}

void EyeAdaptation::CalculateAvgLuminance(render::Graphics& graphics, const render::Material& material,
                                          const render::TexturePtr& source) {
    graphics.Blit(source, m_tempLumRt.front(), material, m_iPass_Luminance);
    for (std::size_t i = 1; i < m_tempLumRt.size(); ++i)
        graphics.Blit(m_tempLumRt[i - 1], m_tempLumRt[i], material, m_iPass_Downsample);
    graphics.Blit(m_tempLumRt.back(), m_CurrLuminanceRT, material, m_iPass_Downsample);
}

void EyeAdaptation::Adapt(render::Graphics& graphics, render::Material& material, const render::TexturePtr& sixteenth) {
    CalculateAvgLuminance(graphics, material, sixteenth);
    material.SetTexture("_AvgLuminance", m_CurrLuminanceRT);
    material.SetTexture("_LastLuminance", m_PrevLuminanceRT);
    material.SetFloat("_fDT", Time::Delta());
    graphics.Blit(m_CurrLuminanceRT, m_AdaptLuminanceRT, material, m_iPass_AdaptiveLum);
    material.SetTexture("_AdaptLuminance", m_AdaptLuminanceRT);
    // Has to come last, as the pass above still reads the old value that this replaces.
    graphics.Copy(m_AdaptLuminanceRT, m_PrevLuminanceRT);
}

}  // namespace wick::game
