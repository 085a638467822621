/*
 * Checks scenery that changes with time and a few small experimental scripts. Pure helpers such as
 * the key blend and the throw angles are called directly with numbers. The components are placed
 * on nodes in a fresh test engine, stepped by frames or seconds, and judged by the node, material
 * or text they change. Some of them are given no reference and find their partner by its node
 * name.
 */
#include "engine/render/render_settings.h"
#include "engine/ui/text.h"
#include "presentation/environment/sprite_animations.h"
#include "presentation/environment/time_of_day.h"
#include "presentation/experiments/small_scripts.h"
#include "presentation/experiments/throw_ball.h"
#include "presentation/experiments/twin_sticks.h"
#include "support/engine/test_engine.h"

namespace wick::game {
namespace {

using Key = TimeOfDay::TODParams;

TEST(TimeOfDay, KeysBlendByTheHourButNotAcrossMidnight) {
    const Key keys[] = {{.m_fTimeStart = 6, .m_fSunAngle = 10},
                        {.m_fTimeStart = 12, .m_fSunAngle = 70},
                        {.m_fTimeStart = 18, .m_fSunAngle = 160}};
    // Hour 9 is halfway from 6 to 12: 10 + 60 / 2 = 40. Hour 14 is a third of the way from 12 to
    // 18: 70 + 90 / 3 = 100. Hours 3 and 21 lie outside the keys and take the nearest one
    // unblended.
    for (const auto& [hour, angle] : {std::pair{3.0f, 10.0f}, {9, 40}, {12, 70}, {14, 100}, {21, 160}})
        EXPECT_FLOAT_EQ(TimeOfDay::KeyAt(keys, hour).m_fSunAngle, angle) << hour;
    EXPECT_EQ(TimeOfDay::KeyAt(std::span(keys).first(1), 6).m_fSunAngle, 10);
}

TEST(TimeOfDay, FloodlightsBurnFromEightUntilFive) {
    // With the minute at 59, only the whole hour can decide: at 4:59 the lights still burn, at
    // 19:59 they do not yet.
    for (const auto& [hour, lit] : {std::pair{4, true}, {5, false}, {19, false}, {20, true}}) {
        test::TestEngine engine;
        Clock::MakeVirtual(*DateTime::From({2026, 3, 1, hour, 59}));
        // Starting in the opposite state forces the step to make a change.
        Node& floodlights = Node::Create("Floodlights").SetActive(!lit);
        Node::Create("Sky").Add<TimeOfDay>().m_FloodLight = floodlights;
        engine.Step();
        EXPECT_EQ(floodlights.IsActive(), lit) << hour;
    }
}

TEST(TimeOfDay, WeakDeviceLosesTheShadowsOfASunFoundByNameAndKeepsItsDetailAtNight) {
    for (const auto& [level, atNight] : {std::pair{110, 110}, {500, 600}}) {
        test::TestEngine engine;
        render::RenderSettings::Current().shaderLevelOfDetail = level;
        auto& sun = Node::Create("Directional Light").Add<render::Light>();
        // A lone key holds at every hour, so the sun stands at 90 degrees whatever the clock says,
        // and the flare ends up straight overhead.
        Node::Create("Sky").Add<TimeOfDay>().todParams = {{.m_fSunAngle = 90, .m_EmissionColor = kWhite}};
        Node& flare = Node::Create("Flare");
        flare.Add<SunFlarePosition>().dirLight = sun.node();
        engine.Step();
        EXPECT_EQ(render::RenderSettings::Current().shaderLevelOfDetail, atNight);
        EXPECT_EQ(sun.shadows, level == 500);
        EXPECT_NEAR(flare.Position().y, 10000, 1);
    }
}

TEST(SpriteSheets, CrowdStepsTogetherThroughACopyOfItsMaterial) {
    test::TestEngine engine;
    Node& crowd = Node::Create("Crowd");
    auto& stand = crowd.AddChild("Stand").Add<render::MeshRenderer>();
    auto& animation = crowd.Add<CrowdSpriteAnimation>();
    animation.m_SourceMaterial = render::Material::Scenery(nullptr);
    animation._NumColumns = 4;
    engine.Step(3);
    // Each 0.26 seconds moves on by one of the four columns, and the fourth is followed by the
    // first.
    for (const float column : {1.0f, 2.0f, 3.0f, 0.0f, 1.0f}) {
        EXPECT_EQ(stand.SharedMaterial()->mainTextureOffset, (Vec2{column / 4, 0}));
        engine.StepSeconds(0.26f);
    }
    // The source still has its full scale, so the tiling was applied to a copy.
    EXPECT_EQ(animation.m_SourceMaterial->mainTextureScale, (Vec2{1, 1}));
}

TEST(SpriteSheets, LightFramesRunFromTheTopLeft) {
    test::TestEngine engine;
    Node& lamp = Node::Create("Lamp");
    auto& renderer = lamp.Add<render::MeshRenderer>();
    auto& animation = lamp.Add<LightAnimation>();
    animation.numberOfFrames = 8;
    animation.numberOfColumns = 4;
    animation.numberOfRows = 2;
    engine.Step();
    EXPECT_EQ(renderer.SharedMaterial()->mainTextureOffset, (Vec2{0, 0.5f}));
    engine.StepSeconds(0.52f);
    // Five frames have passed. Frame 5 of a 4 by 2 sheet is column 1, row 1 from the top: 1 / 4
    // across, and 0 because offsets count from the bottom.
    EXPECT_EQ(renderer.SharedMaterial()->mainTextureOffset, (Vec2{0.25f, 0}));
}

TEST(Experiments, LobPeaksHalfwayAndStaysOnItsTarget) {
    test::TestEngine engine;
    auto& lob = Node::Create("Thrower").Add<ThrowBall>();
    lob.ballToThrow = Node::Create("Ball").SetPosition({0, 1, 0});
    lob.target = Node::Create("Target").SetPosition({0, 1, 20});
    engine.StepSeconds(0.5f);
    EXPECT_LT(Distance(lob.ballToThrow->Position(), {0, 11, 10}), 0.01f);
    // Now 1.5 seconds into a flight of one second, so the ball must have stopped at the target.
    engine.StepSeconds(1);
    EXPECT_LT(Distance(lob.ballToThrow->Position(), {0, 1, 20}), 0.01f);
}

TEST(Experiments, BallisticThrowComesDownOnALevelTarget) {
    const Vec3 velocity = ThrowBall::BallisticVel({30, 0, 0}, 15, 9.81f);
    // On level ground the flight lasts 2 * vy / g, and vx times that is the range.
    EXPECT_NEAR(velocity.x * 2 * velocity.y / 9.81f, 30, 0.01f);
    EXPECT_NEAR(ThrowBall::ElevationAngle({0, -4, 4}), -45, 0.01f);
}

TEST(Experiments, StickAnglesGrowClockwiseFromTheRight) {
    EXPECT_NEAR(AngleFromVector({1, 0}), 0, 0.01f);
    EXPECT_NEAR(AngleFromVector({0, -1}), 90, 0.01f);
    // Upwards gives 270 rather than -90; the result is not negative.
    EXPECT_NEAR(AngleFromVector({0, 1}), 270, 0.01f);
}

TEST(Experiments, CountdownHoldsEachNumberForAHundredFramesAndThenGoes) {
    test::TestEngine engine;
    const Ref<ui::Text> value = Node::Create("Value").Add<ui::Text>();
    Node::Create("Cube").Add<CubeRotate>();
    // Frame 150 falls in the second hundred, after the 3. By frame 310 all three numbers have had
    // their turn and the text is destroyed, which empties the Ref.
    engine.Step(150);
    EXPECT_EQ(value->text, "2");
    engine.Step(160);
    EXPECT_FALSE(value);
}

}  // namespace
}  // namespace wick::game
