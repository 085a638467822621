// What is decided before anything is drawn; pictures are tested in tests/presentation, which has the shaders.

#include "engine/render/camera.h"
#include "engine/render/draw_plan.h"
#include "engine/render/interpolated.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/render_settings.h"
#include "support/engine/test_engine.h"

namespace wick::render {
namespace {

TEST(MeshFile, RoundTripsAndRefusesEveryTruncationAndAStrayIndex) {
    MeshData mesh{{BoxShape()}};
    const std::string bytes = EncodeMesh(mesh);
    ASSERT_TRUE(DecodeMesh(bytes));
    EXPECT_EQ(EncodeMesh(*DecodeMesh(bytes)), bytes);
    // The loop starts with no bytes at all and ends one byte short, so the decoder has to notice a
    // cut inside a field as well as one between two fields.
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(DecodeMesh(bytes.substr(0, size))) << size;

    // Encoding lets this index through although it names no vertex of the box, so it is the
    // decoder that has to refuse it.
    mesh.levels[0].indices[3] = 24;
    EXPECT_FALSE(DecodeMesh(EncodeMesh(mesh)));
}

TEST(Camera, ScreenPointsAgreeWithTheWorldAndWithWhatIsDrawn) {
    test::TestEngine engine;
    auto& camera = Node::Create("Camera").SetPosition({3, 40, -120}).SetEuler({18, 4, 0}).Add<Camera>();
    camera.fieldOfView = 12;
    camera.viewport = {0.5f, 0.25f, 0.5f, 0.5f};
    const Vec3 point{14, 1, 9};

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), point), 0.001f);
        const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
        // The cross product vanishes when the point lies on the ray's line; with a unit direction
        // its length is the distance from that line.
        EXPECT_LT(Cross(ray.direction, point - ray.origin).Length(), 0.01f);

        const glm::vec4 clip = View(camera, 1).viewProjection * glm::vec4(point.x, point.y, point.z, 1);
        // On a screen of 1280 by 720 the viewport covers x from 640 to 1280 and y from 180 to 540.
        // Its centre is (960, 360), and clip values from -1 to 1 reach 320 and 180 pixels to
        // either side.
        EXPECT_NEAR(960 + 320 * clip.x / clip.w, screen.x, 0.05f);
        EXPECT_NEAR(360 + 180 * clip.y / clip.w, screen.y, 0.05f);
    }
}

TEST(Camera, OneThatALaterCameraHidesIsNotDrawn) {
    test::TestEngine engine;
    const auto add = [](float depth) -> Camera& {
        auto& camera = Node::Create("Camera").Add<Camera>();
        camera.depth = depth;
        return camera;
    };
    // The cameras are made in falling order of depth, so the rising order expected below has to
    // come from sorting.
    Camera& inset = add(5);
    inset.viewport = {0.8f, 0.8f, 0.2f, 0.2f};
    Camera& intro = add(1);
    const Camera& main = add(-1);
    using Cameras = std::vector<const Camera*>;
    // The intro fills the screen at depth 1 and so hides the main camera at -1, while the inset at
    // 5 covers only a corner and hides nothing.
    EXPECT_EQ(CamerasToDraw(), (Cameras{&intro, &inset}));

    // Only a camera that paints over the whole screen hides earlier ones. Drawing into a texture
    // leaves the screen alone, and clearing only depth keeps the colours beneath.
    intro.targetTexture = Texture::RenderTarget(8, 8);
    EXPECT_EQ(CamerasToDraw(), (Cameras{&main, &intro, &inset}));
    intro.targetTexture = nullptr;
    intro.clearMode = ClearMode::DepthOnly;
    EXPECT_EQ(CamerasToDraw(), (Cameras{&main, &intro, &inset}));
}

TEST(DrawPlan, DetailFollowsSizeOnScreenAndUnseenMeshesAreLeftOut) {
    test::TestEngine engine;
    RenderSettings::Current().shaderLevelOfDetail = 110;
    MeshData data{{SphereShape(8, 8), SphereShape(4, 4)}};
    data.levels[0].minScreenHeight = 0.1f;
    Node& ball = Node::Create("Ball");
    ball.Add<MeshRenderer>(Mesh::FromData(data), nullptr);
    auto& camera = Node::Create("Camera").Add<Camera>();
    camera.cullingMask = 1;

    // A level of -1 stands for no draw call. At 80 units, narrowing the view from 60 to 5 degrees
    // enlarges the ball tan 30 / tan 2.5, about 13 times, which brings it back to level 0. The
    // mask of 1 has only bit 0 set, so layer 3 is not seen.
    const struct {
        Vec3 position;
        float fieldOfView;
        int layer, level;
    } cases[] = {{{0, 0, 4}, 60, 0, 0},  {{0, 0, 80}, 60, 0, 1},  {{0, 0, 80}, 5, 0, 0},
                 {{9, 0, 80}, 5, 0, -1}, {{0, 0, -4}, 60, 0, -1}, {{0, 0, 4}, 60, 3, -1}};
    for (const auto& [position, fieldOfView, layer, level] : cases) {
        ball.SetPosition(position).SetLayer(layer);
        camera.fieldOfView = fieldOfView;
        const DrawPlan plan = PlanView(View(camera, 1), GatherDrawables());
        EXPECT_EQ(plan.calls.empty() ? -1 : static_cast<int>(plan.calls[0].level), level) << position.z;
    }
}

TEST(MeshRenderer, OwnMaterialLeavesOtherUsersAlone) {
    test::TestEngine engine;
    const MaterialPtr shared = Material::Lit(nullptr);
    auto& renderer = Node::Create("Face").Add<MeshRenderer>(nullptr, shared);
    renderer.OwnMaterial().color = kBlack;
    EXPECT_EQ(shared->color, kWhite);
    EXPECT_EQ(renderer.OwnMaterial().color, kBlack);

    // Setting the shared material again drops the renderer's own copy, so the next call makes a
    // new one from the white original.
    renderer.SetSharedMaterial(shared);
    EXPECT_NE(&renderer.OwnMaterial(), shared.get());
    EXPECT_EQ(renderer.OwnMaterial().color, kWhite);
}

struct Runs : Component {
    void OnFixedStep() override { node().Translate(kForward * (6 * kFixedStep)); }
};

TEST(Interpolated, StepsAreDrawnEvenlyAndAJumpIsNotSmeared) {
    test::TestEngine engine;
    Node& runner = Node::Create("Runner");
    runner.Add<Runs>();
    runner.Add<Interpolated>();
    // The bat has no Interpolated of its own; its drawn pose has to follow from that of its
    // parent.
    const Node& bat = runner.AddChild("Bat", {1, 0, 0});
    engine.Step(2);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = DrawnPose(bat).position.z;
        engine.Step();
        EXPECT_NEAR(DrawnPose(bat).position.z - before, 6.0f / kFramesPerSecond, 1e-3f);
    }
    runner.SetPosition({0, 0, 50});
    EXPECT_EQ(DrawnPose(bat).position, (Vec3{1, 0, 50}));
}

}  // namespace
}  // namespace wick::render
