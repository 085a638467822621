/*
 * Triggers call effects in a staged match and checks which pictures are drawn, for how long, and
 * what happens to play afterwards. The flat banners are drawn in the GUI pass, so the fixture
 * hooks that pass up and then searches the items recorded for a frame. The solid banner runs on a
 * separate handler whose scene is put together by hand, and the challenge praise needs only a bare
 * engine.
 */
#include "presentation/effects.h"

#include <gtest/gtest.h>

#include "core/images.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/immediate.h"
#include "presentation/effect_handler.h"
#include "support/engine/test_engine.h"
#include "support/staged_match.h"

namespace wick::test {
namespace {

using namespace game;
using enum EFFECTS;

class CallEffects : public testing::Test {
protected:
    struct Painter : Component {
        void OnGui() override { Effects::SharedInstance()->EffectsGUI(); }
    };

    CallEffects() { effects.node().Add<Painter>(); }

    // Advances the match by one frame, so that the GUI pass runs, then looks for an item with the
    // very same texture. Each call therefore also uses up a frame of the effect's time.
    bool NextFrameShows(IMAGE_TYPE picture) {
        match.session.Step();
        return std::ranges::any_of(ui::immediate::Items(), [&](const ui::immediate::Item& item) {
            return item.picture && item.picture.Texture() == Images::getTexture(picture);
        });
    }

    StagedMatch match;
    // Members are initialised in order of declaration, so the staged match exists before the
    // shared instance is fetched.
    Effects& effects = *Effects::SharedInstance();
};

TEST_F(CallEffects, OnlyRunsMilestonesAndRunOutsHaveAFlatBanner) {
    for (const EFFECTS effect : {EFFECT_2_RUNS, EFFECT_50_RUNS, EFFECT_100_RUNS, EFFECT_RUN_OUT, EFFECT_WIDE}) {
        SCOPED_TRACE(NameOf(effect));
        effects.DisplayEffect(effect);
        EXPECT_EQ(NextFrameShows(BannerPictureOf(effect)), effect != EFFECT_WIDE);
    }
}

TEST_F(CallEffects, EndingAnEffectCancelsADelayedOne) {
    for (const bool isEnded : {false, true}) {
        effects.DisplayEffectAfter(EFFECT_50_RUNS, 0.5f);
        // NONE arrives while the half-second delay is still running; the full second stepped next
        // would otherwise bring the banner up, as it does in the first pass.
        if (isEnded) effects.DisplayEffect(NONE);
        match.session.Step(kFramesPerSecond);
        EXPECT_EQ(NextFrameShows(IMAGE_TYPE::TEX_EFFECT_50_RUNS), !isEnded);
    }
}

TEST_F(CallEffects, DuckWalksOffWithTheBatsmanAndThenGoes) {
    match.Bowl({.line = Line::AtTheStumps});
    match.Wait([] { return TheMatch().currentState == INGAME_STATES::BATSMAN_EXIT_GROUND; });
    effects.DisplayEffect(DUCK_ANIMATION);
    match.session.Step(kFramesPerSecond);
    EXPECT_TRUE(NextFrameShows(IMAGE_TYPE::TEX_DUCK_SPRITE));

    match.Wait([&] { return !effects.showEffect; });
    EXPECT_FALSE(NextFrameShows(IMAGE_TYPE::TEX_DUCK_SPRITE));
    // Rules out that the duck vanished merely because the match was over.
    EXPECT_FALSE(TheMatch().MatchEnd);
}

TEST_F(CallEffects, SolidBannerTurnsForAMomentAndARunLeadsOnToTheNextBall) {
    Node& stage = Node::Create("Banner");
    auto& handler = stage.Add<EffectHandler>();
    for (Ref<Node>* piece :
         {&handler.EffectType, &handler.glowRight, &handler.glowLeft, &handler.Yellow_Patch, &handler.BlurEffect}) {
        *piece = stage.AddChild("Piece");
        (*piece)->Add<render::MeshRenderer>(render::Mesh::Quad(), std::make_shared<render::Material>());
    }
    handler.EffectType->Add<anim::ClipPlayer>();
    handler.effectCamera = stage.Add<render::Camera>();
    TheMatch().setCurrentInGameStateTo(INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW);  // which waits for a tap

    handler.StartEffect(EFFECT_1_RUN);
    match.session.Step(kFramesPerSecond);
    EXPECT_TRUE(handler.effectCamera->IsEnabled());
    // The glows turn opposite ways, 60 degrees in the first second; minus 60 reads as 300.
    EXPECT_NEAR(handler.glowRight->Euler().y, 300, 1);
    EXPECT_NEAR(handler.glowLeft->Euler().y, 60, 1);

    match.Wait([&] { return !handler.showEffect; });
    EXPECT_FALSE(handler.effectCamera->IsEnabled());
    // No tap was given, so it is the end of the effect that moved play on.
    EXPECT_EQ(TheMatch().currentState, INGAME_STATES::SHOW_PITCH);
}

TEST(ChallengePraise, SlidesInWhenShownAndIsThenStamped) {
    TestEngine engine;
    const Node& plane = Node::Create("AwesomePlane").SetPosition({1, 2, 0});
    auto& praise = Node::Create("Praise").Add<ChallengesEffects>();
    // Adding the component switches its own node off; the slide starts when the node is activated.
    ASSERT_FALSE(praise.node().IsActive());

    praise.node().SetActive(true);
    EXPECT_EQ(plane.Position(), (Vec3{1, 2, 15}));
    engine.StepSeconds(1.4f);
    EXPECT_FALSE(praise.isshowStamp);
    engine.StepSeconds(0.2f);
    EXPECT_TRUE(praise.isshowStamp);
    EXPECT_LT(plane.Position().z, 0.1f);
}

}  // namespace
}  // namespace wick::test
