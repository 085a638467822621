#pragma once

#include <vector>

#include "presentation/post_processing/post_passes.h"

namespace wick::game {

/// Follows the picture's average brightness with a delay, as an eye does.
class EyeAdaptation {
public:
    /// Allocates the luminance targets for a screen of that size.
    EyeAdaptation(glm::ivec2 screen, render::TextureFormat format);

    /// The sides of the squares through which the brightness is averaged.
    static std::vector<int> ChainSides(glm::ivec2 screen);

    /// Measures a small copy of the picture, and gives the material "_AdaptLuminance".
    void Adapt(render::Graphics& graphics, render::Material& material, const render::TexturePtr& sixteenth);

private:
    void CalculateAvgLuminance(render::Graphics& graphics, const render::Material& material,
                               const render::TexturePtr& source);

    std::vector<render::TexturePtr> m_tempLumRt;
    render::TexturePtr m_CurrLuminanceRT;
    render::TexturePtr m_PrevLuminanceRT;
    render::TexturePtr m_AdaptLuminanceRT;
};

}  // namespace wick::game
