/*
 * Draws the effects of one frame as a series of blits with one shared material. Each effect leaves
 * its textures and numbers there, and the composite, which must come last, draws with what has
 * gathered. A blit uses the material as it stands at that moment, so parameters are set just
 * before the draw that needs them, and some are overwritten on the way.
 */
#include "presentation/post_processing/post_passes.h"

#include <fmt/format.h>

#include "engine/render/glm_bridge.h"

namespace wick::game {
namespace {

constexpr float kUnitHeight = 512;  // blur steps are texels of a picture this high
constexpr int kGlowDivisor = 6;
constexpr int ScreenMult[] = {2, 4, 6};  // divisors of the bloom's three levels
constexpr float kVelocityBlurStep = 10;
constexpr float kPausedBlurStep = 12;
constexpr float kGodRaysExposure = 0.6f;

float AspectOf(glm::ivec2 size) {
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

}  // namespace

PostPasses::PostPasses(render::Graphics& graphics, render::Material& material, PostProcessSettings& settings,
                       glm::ivec2 size, render::TextureFormat format)
    : graphics_(graphics), material_(material), settings_(settings), size_(size), format_(format) {
    SetBloomParams(settings.m_fBloomIntensity, settings.m_fBloomThreshold);
}

PostPasses::~PostPasses() {
    for (const std::string& name : provided_) material_.SetTexture(name, nullptr);
}

void PostPasses::Provide(std::string name, Target target) {
    material_.SetTexture(name, std::move(target));
    provided_.push_back(std::move(name));
}

void PostPasses::SetBloomParams(float intensity, float threshold) {
    // The first two are the width and height of a texel in a picture 512 high with the screen's
    // aspect: 1/910 and 1/512 for 1920 by 1080. They do not change with the resolution, only with
    // the aspect.
    material_.SetVector("_BloomParams", {1 / (kUnitHeight * AspectOf(size_)), 1 / kUnitHeight, intensity, threshold});
}

PostPasses::Target PostPasses::Draw(const Target& source, glm::ivec2 size, PostPass pass) {
    Target result = graphics_.Temporary(size.x, size.y, format_);
    graphics_.Blit(source, result, material_, pass);
    return result;
}

PostPasses::Target PostPasses::Reduce(const Target& source, int divisor, PostPass pass) {
    // The divisor counts from the screen's size, not the source's: a half-size source with divisor
    // 4 gives a quarter, not an eighth. Remainders are dropped, so 1080 / 16 is 67.
    return Draw(source, size_ / divisor, pass);
}

PostPasses::Target PostPasses::BlurAlong(const Target& source, glm::ivec2 size, Vec2 step) {
    material_.SetVector("_Offsets", {step.x, step.y, 0, 0});
    return Draw(source, size, m_iPass_Blur);
}

PostPasses::Target PostPasses::Blur(Target source, glm::ivec2 size, float step, int iterations) {
    // The first draw brings the source to `size`. With no iterations the source comes back
    // untouched, at its own size.
    for (int i = 0; i < iterations; ++i) source = BlurAlong(BlurAlong(source, size, {0, step}), size, {step, 0});
    return source;
}

PostPasses::Target PostPasses::BlurMotion(const Target& source, const Target& velocities) {
    Provide("_VelocityBuffer", Blur(velocities, size_ / 4, kVelocityBlurStep, 2));
    return Draw(source, size_, m_iPass_MotionBlur);
}

PostPasses::Target PostPasses::BrightParts(const Target& quarter) {
    return Reduce(quarter, settings_.m_bHQBloom ? 2 : kGlowDivisor, m_iPass_DownsampleBrightPass);
}

void PostPasses::AddBloom(const Target& source, const Target& bright, const Target& dirt) {
    const Target bloom = settings_.m_bHQBloom ? ThreeLevelBloom(source, bright)
                                              : Blur(bright, size_ / kGlowDivisor, settings_.m_fBloomBlurSize,
                                                     settings_.m_iBloomIterations);
    if (settings_.m_fLensDirtMultiplier > 0) {
        Provide("_LensBlur", Blur(bloom, size_ / kGlowDivisor, settings_.m_fLensDirtExtent));
        Provide("_LensDirt", dirt);
        material_.SetFloat("_LensDirtIntensity", settings_.m_fLensDirtMultiplier);
    }
    Provide("_Bloom", bloom);
}

PostPasses::Target PostPasses::ThreeLevelBloom(const Target& source, const Target& bright) {
    Target level = bright;
    for (std::size_t i = 0; i < std::size(ScreenMult); ++i) {
        // Both sides come from the width, so a screen 1920 wide gets squares of 960, 480 and 320.
        // Each level starts from the one before it, so the blur builds up.
        const glm::ivec2 square(size_.x / ScreenMult[i]);
        level = Blur(level, square, settings_.m_fBloomBlurSizes[i], settings_.m_iBloomIterations);
        Provide(fmt::format("_BloomHQ{}", i + 1), level);
        material_.SetColor(fmt::format("_BloomColor{}", i + 1), settings_.m_cBloomColors[i]);
        material_.SetFloat(fmt::format("_BloomHQInt{}", i + 1), settings_.m_fBloomIntensities[i]);
    }
    return Reduce(source, 2, m_iPassHQBloomCombine);
}

void PostPasses::AddFlares(const Target& bright) {
    const auto streak = [&](Vec2 direction) {
        const glm::ivec2 size = size_ / kGlowDivisor;
        Target flare = bright;
        for (int i = 0; i < settings_.m_iLensFlareInterations; ++i) {
            // The step grows by half its first length each time: 5, 7.5, 10 for a flare size of 1.
            const Vec2 step = direction * ((0.5f * static_cast<float>(i) + 1) * 5 * settings_.m_fLensFlareSize);
            flare = BlurAlong(BlurAlong(flare, size, step), size, step);
        }
        return flare;
    };
    Provide("_LensFlare", streak({1, 1}));
    Provide("_LensFlare2", streak({-1, 1}));
    material_.SetColor("_LensFlareColor", settings_.m_cLensFlareColor);
}

void PostPasses::AddDepthOfField(const Target& half, const Target& quarter) {
    const glm::vec4 lens(settings_.m_fFocusDistance, settings_.m_fApature, 0, 0);
    material_.SetVector("_DOFParameter", lens);
    Provide("_DOFTexture", settings_.m_bBokeh ? Bokeh(half) : Blur(quarter, size_ / 4, settings_.m_fBokehSize, 2));
    // Bokeh puts its own step into this vector, so the lens values are set again for the
    // composite.
    material_.SetVector("_DOFParameter", lens);
}

/// A hexagon, put together from three rhombi.
PostPasses::Target PostPasses::Bokeh(const Target& half) {
    // This draw still runs with the lens values from AddDepthOfField; the ones after it get the
    // step instead.
    const Target prepared = Reduce(half, 2, m_iPassBloomCombine);
    const float step = settings_.m_fBokehSize / kUnitHeight;
    // The second part is scaled by the aspect to give equal lengths on screen: at 1920 by 1080 a
    // size of 1.2 makes 0.00234 of the width and 0.00417 of the height, 4.5 pixels each.
    material_.SetVector("_DOFParameter", {step, step * AspectOf(size_), 0, 1});
    Provide("_VertBlurRT", Reduce(prepared, 2, m_iPass_UpBlur));
    return Reduce(Reduce(prepared, 2, m_iPass_LeftDownBlur), 2, m_iPass_FinalBokeh);
}

void PostPasses::AddGodRays(const Target& whole, const Target& half, const Target& quarter, Vec3 sun) {
    using enum PostProcessSettings::EQuality;
    const PostProcessSettings::EQuality quality = settings_.m_GodRaysQuality;
    const Target& source = quality == High ? whole : quality == Medium ? half : quarter;
    const auto spread = [&](const Target& rays, float density, PostPass pass) {
        material_.SetVector("_GodRaysParams", {settings_.m_fGodRaysExposure, 0, settings_.m_fWeight, density});
        return Draw(rays, source->Size(), pass);
    };

    material_.SetVector("_ScreenLightPos", {render::ToGlm(sun), 0});
    // `spread` reads this field when it is called, so the write has to come first. It stays in the
    // shared settings object.
    settings_.m_fGodRaysExposure = kGodRaysExposure;
    // The mask is drawn before `spread` sets its parameters. The two later rounds use 1.5 times
    // the density, so 0.29 becomes 0.435.
    Target rays = spread(Draw(source, source->Size(), m_iPass_GodRaysMask), settings_.m_fDensity, m_iPass_GodRays);
    for (int i = 0; i < 2; ++i) rays = spread(rays, 1.5f * settings_.m_fDensity, m_iPass_GodRaysSpread);
    Provide("_GodRaysOutput", rays);
}

void PostPasses::Composite(const Target& source, const Target& destination) {
    material_.SetFloat("_Exposure", settings_.m_fExposure);
    material_.SetFloat("_Brightness", settings_.m_fBrightness);
    material_.SetFloat("_Contrast", settings_.m_fContrast);
    material_.SetFloat("_Saturation", settings_.m_fSaturation);
    material_.SetFloat("_ColorGradingMult", settings_.m_fColorGradingMult);
    // Read back from the material, so AddDepthOfField has to run before this. Going through
    // Provide gets the second name cleared as well.
    Provide("_DofBlurTexture", material_.GetTexture("_DOFTexture"));
    graphics_.Blit(source, destination, material_, m_iPass_Composite);
}

void PostPasses::CompositePaused(const Target& source, const Target& destination) {
    const glm::ivec2 square(size_.x / kGlowDivisor);
    const Target small = graphics_.Temporary(square.x, square.y, format_);
    Composite(source, small);
    // Must follow the composite, which still draws with the settings' intensity and threshold. The
    // next frame's constructor sets those anew.
    SetBloomParams(1, 0);
    graphics_.Copy(Blur(small, square, kPausedBlurStep, 2), destination);
}

}  // namespace wick::game
