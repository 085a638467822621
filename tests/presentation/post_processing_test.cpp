/*
 * Runs the post-processing effect on simple scenes and compares brightness at points where a given
 * pass should or should not show. Lens builds a studio on a chosen GPU and attaches the effect; a
 * test then edits the shared settings and shoots. Some passes depend on earlier frames, so there
 * the number and order of shots matter. The last test bypasses the camera and hands the effect a
 * fake graphics object to count what it borrows.
 */
#include "core/quality_level.h"
#include "presentation/post_processing/post_processing_scriptable.h"
#include "presentation/studio.h"

namespace wick::game {
namespace {

using render::Image;

constexpr const char* kLevel3 = "Mali-T628";
constexpr const char* kLevel4 = "Adreno (TM) 330";
constexpr const char* kLevel5 = "Adreno (TM) 530";
constexpr Color kDim{0.2f, 0.2f, 0.2f, 1};

// The base class sets the GPU name first, because QualityLevel derives the device's level from it.
// The effect and the test share one settings object: edits reach the effect, and the changes it
// makes can be read back.
struct Lens : test::Studio {
    explicit Lens(const char* gpu = kLevel5) : Studio({{"gpu", gpu}}) {
        QualityLevel::Initialize();
        settings->m_PPShader = "PostProcess";
        const Assembly assembly;
        effect = camera.node().Add<PostProcessingScriptable>();
        effect->m_PPSettings = settings;
    }

    void TurnOnBloom() {
        settings->m_bBloom = true;
        settings->m_fBloomThreshold = 0.5f;
        settings->m_fBloomBlurSize = 16;
        settings->m_fBloomBlurSizes = {6, 12, 16, 1};
    }

    std::shared_ptr<PostProcessSettings> settings = std::make_shared<PostProcessSettings>();
    Ref<PostProcessingScriptable> effect;
};

TEST(PostProcessing, BrightSpotBloomsOnlyOnGoodDevicesAndInThreeLevelsOnlyOnTheBest) {
    const struct {
        const char* gpu;
        int iterations;
        bool glows, staysThreeLevel;
    } cases[] = {
        {kLevel3, 1, false, true}, {kLevel4, 1, true, false}, {kLevel5, 1, true, true}, {kLevel5, 0, false, true}};
    for (const auto& [gpu, iterations, glows, staysThreeLevel] : cases) {
        SCOPED_TRACE(gpu);
        Lens lens(gpu);
        lens.TurnOnBloom();
        lens.settings->m_bHQBloom = true;
        lens.settings->m_iBloomIterations = iterations;
        lens.AddCard({0, 0, 10}, 2, kWhite);
        const Image picture = lens.Shoot();
        // The card ends at x = 1, so light at 1.35 can come only from bloom, while x = 8 is out of
        // its reach.
        EXPECT_EQ(lens.Seen(picture, {1.35f, 0, 10}).g > 0.05f, glows);
        EXPECT_EQ(lens.Seen(picture, {8, 0, 10}), kBlack);
        EXPECT_EQ(lens.settings->m_bHQBloom, staysThreeLevel);
    }
}

TEST(PostProcessing, FlaresStreakAlongTheDiagonals) {
    Lens lens;
    lens.settings->m_bLensFlares = true;
    lens.settings->m_fBloomThreshold = 0.5f;
    lens.settings->m_fLensFlareSize = 5;
    lens.AddCard({0, 0, 10}, 2, kWhite);
    const Image picture = lens.Shoot();
    for (const float x : {-2.0f, 2.0f})
        EXPECT_GT(lens.Seen(picture, {x, 2, 10}).g, lens.Seen(picture, {x * 1.4f, 0, 10}).g + 0.02f);
}

TEST(PostProcessing, FarEdgeBlursAndNearEdgeStaysSharp) {
    for (const bool bokeh : {false, true}) {
        SCOPED_TRACE(bokeh);
        Lens lens;
        lens.settings->m_bDOF = true;
        lens.settings->m_bBokeh = bokeh;
        lens.settings->m_fBokehSize = 6;
        lens.settings->m_fFocusDistance = 0.01f;
        lens.AddCard({-4, 0, 10}, 4, kWhite);
        // A hundred times farther and larger, this card mirrors the near one on screen: 220 / 1000
        // equals 2.2 / 10. Both samples sit just inside an edge, so only depth explains a
        // difference.
        lens.AddCard({400, 0, 1000}, 400, kWhite);
        const Image picture = lens.Shoot();
        EXPECT_GT(lens.Seen(picture, {-2.2f, 0, 10}).g, 0.97f);
        EXPECT_LT(lens.Seen(picture, {220, 0, 1000}).g, 0.9f);
    }
}

TEST(PostProcessing, EyeGrowsUsedToTheDark) {
    Lens lens;
    lens.effect->m_bAutoEyeExposure = true;
    lens.camera.backgroundColor = kWhite;
    lens.Shoot();
    lens.camera.backgroundColor = kDim;
    // The eye is still adapted to white, so the first dim frame comes out darker than its true
    // 0.2. Forty frames later it comes out brighter.
    const float dazzled = lens.Shoot().At(9, 9).g;
    for (int frame = 0; frame < 40; ++frame) lens.Shoot();
    EXPECT_LT(dazzled, kDim.g);
    EXPECT_GT(lens.Shoot().At(9, 9).g, kDim.g + 0.02f);
}

TEST(PostProcessing, LuminanceChainFitsTheScreen) {
    // Each side is a quarter of the one before, down to 4; the screen size decides where the chain
    // starts.
    EXPECT_EQ(EyeAdaptation::ChainSides({1280, 720}), (std::vector{16, 4}));
    EXPECT_EQ(EyeAdaptation::ChainSides({640, 360}), (std::vector{16, 4}));
    EXPECT_EQ(EyeAdaptation::ChainSides({480, 270}), (std::vector{4}));
    EXPECT_EQ(EyeAdaptation::ChainSides({1920, 1080}), (std::vector{64, 16, 4}));
}

TEST(PostProcessing, PanSmearsAnEdgeAndSoDoesThePause) {
    Lens lens;
    lens.effect->SetEnabled(false);
    // The flag is set while the effect is off, so that enabling it again starts with motion blur.
    lens.effect->m_bMotionBlur = true;
    lens.effect->SetEnabled(true);
    lens.AddCard({5, 0, 10}, 10, kWhite);
    // Every call shoots a frame, and blur compares frames. The first shot after the turn smears;
    // the next finds the camera at rest and returns to the still value.
    const auto besideEdge = [&] { return lens.Seen(lens.Shoot(), {-0.16f, 0, 10}).g; };
    const float still = besideEdge();
    lens.camera.node().Rotate({0, 8, 0});
    EXPECT_GT(besideEdge(), still + 0.1f);
    EXPECT_NEAR(besideEdge(), still, 0.05f);
    lens.effect->SetPaused(true);
    EXPECT_GT(besideEdge(), still + 0.1f);
}

TEST(PostProcessing, GodRaysNeedTheSunAndSpillOverWhatStandsBeforeIt) {
    for (const bool hasSun : {false, true}) {
        Lens lens;
        lens.settings->m_bGodRays = true;
        lens.camera.backgroundColor = kWhite;
        lens.AddCard({3, 0, 10}, 2, kBlack);
        if (hasSun) Node::Create("GodRaysDirection").SetEuler({0, 180, 0});
        // The sample is the middle of a black card, so brightness there is light spilled from the
        // white background. It needs the node found by name.
        EXPECT_EQ(lens.Seen(lens.Shoot(), {3, 0, 10}).g > 0.1f, hasSun);
        EXPECT_EQ(lens.settings->m_fGodRaysExposure, hasSun ? 0.6f : 0.5f);
    }
}

TEST(PostProcessing, WithoutSettingsOrShaderThePictureIsUntouched) {
    for (const bool badPath : {false, true}) {
        Lens lens;
        lens.settings->m_PPShader.clear();
        if (badPath) lens.effect->m_PPSettingsPath = "PostProcessing/Absent";
        lens.camera.backgroundColor = kDim;
        // The tolerance of 0.005 is little more than one step of an 8-bit channel.
        EXPECT_NEAR(lens.Shoot().At(9, 9).g, kDim.g, 0.005f);
        EXPECT_FALSE(lens.effect->IsEnabled());
    }
}

/// Draws nothing, and remembers every target that it lent.
struct Lender : render::Graphics {
    render::TexturePtr Temporary(int width, int height, render::TextureFormat format) override {
        return lent.emplace_back(render::Texture::RenderTarget(width, height, format));
    }
    void Copy(const render::TexturePtr&, const render::TexturePtr&) override {}
    void Blit(const render::TexturePtr&, const render::TexturePtr&, const render::Material&, int) override {}
    void RenderWithShader(const render::Camera&, const std::string&) override {}

    std::vector<render::TexturePtr> lent;
};

TEST(PostProcessing, MatchLookGradesThePictureAndReturnsEveryTarget) {
    Lens lens;
    lens.effect->m_PPSettingsPath = "PostProcessing/Match";
    lens.camera.backgroundColor = {0.6f, 0.6f, 0.6f, 1};
    Node::Create("GodRaysDirection");
    const Color graded = lens.Shoot().At(160, 90);
    // The background is neutral grey, so red above blue comes from the grading.
    EXPECT_GT(graded.r, graded.b + 0.02f);

    Lender lender;
    lens.effect->OnRenderImage(lender, render::Texture::RenderTarget(64, 36), render::Texture::RenderTarget(64, 36));
    // Enough targets were lent for the next check to mean something. The lender's list holds one
    // reference to each, so a count of 1 shows that the effect kept none.
    EXPECT_GT(lender.lent.size(), 10u);
    for (const render::TexturePtr& target : lender.lent) EXPECT_EQ(target.use_count(), 1);
}

}  // namespace
}  // namespace wick::game
