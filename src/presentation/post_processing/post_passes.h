#pragma once

#include "engine/render/image_effect.h"
#include "presentation/post_processing/post_process_settings.h"

namespace wick::game {

/// The passes of the post-processing shader.
enum PostPass {
    m_iPass_Composite = 0,
    m_iPass_Downsample = 1,
    m_iPass_Blur = 3,
    m_iPassBloomCombine = 5,  // prepares the bokeh
    m_iPass_UpBlur = 6,
    m_iPass_LeftDownBlur = 7,
    m_iPass_FinalBokeh = 8,
    m_iPass_DownsampleBrightPass = 9,
    m_iPass_GodRays = 10,
    m_iPass_GodRaysSpread = 11,
    m_iPass_GodRaysMask = 12,
    m_iPass_Luminance = 13,
    m_iPass_AdaptiveLum = 14,
    m_iPass_MotionBlur = 16,
    m_iPassHQBloomCombine = 17,
};

/// The effects of one frame. Each leaves its result in the material for the composite, and the material gives all of
/// them back to the pool when this goes.
class PostPasses {
public:
    using Target = render::TexturePtr;

    PostPasses(render::Graphics& graphics, render::Material& material, PostProcessSettings& settings, glm::ivec2 size,
               render::TextureFormat format);
    PostPasses(const PostPasses&) = delete;
    ~PostPasses();

    /// The source, drawn by a pass at the screen's size over `divisor`.
    Target Reduce(const Target& source, int divisor, PostPass pass = m_iPass_Downsample);
    Target BlurMotion(const Target& source, const Target& velocities);
    Target BrightParts(const Target& quarter);
    void AddBloom(const Target& source, const Target& bright, const Target& dirt);
    void AddFlares(const Target& bright);
    void AddDepthOfField(const Target& half, const Target& quarter);
    /// `sun` is its place in the viewport.
    void AddGodRays(const Target& whole, const Target& half, const Target& quarter, Vec3 sun);
    void Composite(const Target& source, const Target& destination);
    /// The composite, blurred as a backdrop.
    void CompositePaused(const Target& source, const Target& destination);

    /// Gives the material a target for this frame only.
    void Provide(std::string name, Target target);

private:
    Target Draw(const Target& source, glm::ivec2 size, PostPass pass);
    Target BlurAlong(const Target& source, glm::ivec2 size, Vec2 step);
    /// Down and then across, so many times.
    Target Blur(Target source, glm::ivec2 size, float step, int iterations = 1);
    Target ThreeLevelBloom(const Target& source, const Target& bright);
    Target Bokeh(const Target& half);
    void SetBloomParams(float intensity, float threshold);

    render::Graphics& graphics_;
    render::Material& material_;
    PostProcessSettings& settings_;
    glm::ivec2 size_;
    render::TextureFormat format_;
    std::vector<std::string> provided_;
};

}  // namespace wick::game
