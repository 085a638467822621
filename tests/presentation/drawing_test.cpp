/*
 * Photographs small scenes through the Studio fixture and checks the colour of chosen points in
 * the picture. A test adds cards, nodes or a draw list, calls Shoot, and reads the image by pixel
 * with At or by world position with Seen. Flat colours let many of the checks compare exactly. The
 * last two tests also read the journal, where damaged assets are reported.
 */
#include "engine/render/light.h"
#include "presentation/studio.h"
#include "scenes/ground_assets.h"
#include "scenes/stadium_scene.h"

namespace wick::render {
namespace {

using test::Studio;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

TEST(Drawing, OverlayIsUprightClippedAndFollowsItsAtlas) {
    Studio studio;
    const TexturePtr atlas = Texture::AlphaAtlas(2, 2);
    // Point sampling keeps neighbouring texels from blending, which the exact colour checks need.
    atlas->filter = TextureFilter::Point;
    DrawList list;
    list.PushClip({0, 0, 30, 180});
    list.AddRect(atlas, {0, 0, 100, 100}, kRed);
    EXPECT_EQ(studio.Shoot(list).At(10, 10), kBlack);

    // One covered texel of four stretches over x and y from 0 to 50. So (10, 10) is red, (10, 90)
    // falls on an empty texel, and (40, 10) is covered but lies beyond the clip's 30.
    const std::uint8_t covered = 255;
    atlas->WriteAlpha(0, 0, 1, 1, &covered, 1);
    const Image picture = studio.Shoot(list);
    EXPECT_EQ(picture.At(10, 10), kRed);
    EXPECT_EQ(picture.At(10, 90), kBlack);
    EXPECT_EQ(picture.At(40, 10), kBlack);
}

TEST(Drawing, RenderTargetKeepsItsPictureUntilCleared) {
    Studio studio;
    studio.AddCard({0, 2, 5}, 2, kRed);
    const TexturePtr capture = Texture::RenderTarget(Studio::kWidth, Studio::kHeight, TextureFormat::RGB565);
    studio.camera.targetTexture = capture;
    EXPECT_EQ(studio.Seen(studio.Shoot(), {0, 2, 5}), kBlack);

    // With the camera off nothing redraws the capture, so the red seen next is the picture it
    // kept.
    studio.camera.SetEnabled(false);
    DrawList list;
    list.AddRect(capture, {0, 0, Studio::kWidth, Studio::kHeight}, kWhite);
    EXPECT_EQ(studio.Seen(studio.Shoot(list), {0, 2, 5}), kRed);
    capture->Clear();
    EXPECT_EQ(studio.Seen(studio.Shoot(list), {0, 2, 5}), kBlack);
}

TEST(Drawing, NearerSurfaceWinsEvenWhenMirrored) {
    Studio studio;
    studio.AddCard({0, 0, 9}, 9, kBlue);
    // A negative scale reverses the winding of the triangles; culling by winding alone would drop
    // this card and show the blue one behind it.
    studio.AddCard({0, 0, 5}, 1, kRed).SetLocalScale({-1, 1, 1});
    EXPECT_EQ(studio.Seen(studio.Shoot(), {0, 0, 5}), kRed);
}

TEST(Drawing, SkinnedMeshAndItsShadowFollowThePose) {
    struct Sidestep : PoseSource {
        std::span<const glm::mat4> SkinMatrices() override { return {&bone, 1}; }
        // glm stores columns, so the last group is the translation: one sideways and two up.
        glm::mat4 bone{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 2, 0, 1}};
    };
    Studio studio;
    studio.camera.node().SetPosition({0, 9, 0}).SetEuler({90, 0, 0});
    studio.AddCard({}, 30, kWhite).SetEuler({90, 0, 0});
    Node::Create("Sun").SetEuler({45, 0, 0}).Add<Light>();
    MeshData cube = Mesh::Box()->Data();
    cube.levels[0].skin.resize(cube.levels[0].vertices.size());
    auto& figure = Node::Create("Figure").Add<SkinnedMeshRenderer>();
    figure.mesh = Mesh::FromData(cube);
    figure.SetSharedMaterial(Material::Unlit(nullptr, kRed, Blend::Opaque));
    figure.pose = std::make_shared<Sidestep>();

    const Image picture = studio.Shoot();
    EXPECT_EQ(studio.Seen(picture, {1, 2.5f, 0}), kRed);
    // Light falling at 45 degrees shifts the shadow along z by the cube's height, 2. The cube
    // spans x from 0.5 to 1.5, so x = 0 at the same z stays lit.
    EXPECT_LT(studio.Seen(picture, {1, 0, 2}).g, 0.6f);
    EXPECT_EQ(studio.Seen(picture, {0, 0, 2}), kWhite);
}

TEST(Drawing, DamagedPictureMeshAndShaderAreReportedAndTheRestIsDrawn) {
    Studio studio;
    // Each call adds a new card, so every fault below sits on a renderer of its own.
    const auto rendererOf = [&] { return studio.AddCard({2, 0, 5}, 1, kBlue).Get<MeshRenderer>(); };
    rendererOf()->OwnMaterial().mainTexture = Texture::FromBytes(EncodePng(Image(64, 64)).substr(0, 50), "torn");
    rendererOf()->mesh = Mesh::Load("nowhere");
    rendererOf()->OwnMaterial().shader = "Unwritten";
    rendererOf()->materials.clear();
    studio.AddCard({0, 0, 5}, 1, kRed);

    EXPECT_EQ(studio.Seen(studio.Shoot(), {0, 0, 5}), kRed);
    const std::string journal = JsonValue(Journal::Take()).Dump();
    for (const char* name : {"torn", "nowhere", "Unwritten"}) EXPECT_NE(journal.find(name), std::string::npos) << name;
}

TEST(Drawing, EveryGroundHasACardAndIsPlayableByDayAndByNight) {
    for (const game::GroundLook& look : game::kGrounds) {
        for (const int hour : {14, 22}) {
            SCOPED_TRACE(fmt::format("{} at {}", look.name, hour));
            Studio studio;
            Clock::MakeVirtual(*DateTime::From({2026, 3, 1, hour}));
            studio.camera.node().SetPosition({0, 42.5f, -126}).LookAt({});
            studio.camera.fieldOfView = 18;
            {
                const Assembly assembly;
                game::BuildGround(Node::Create("Stadium"), look, kRed, kBlue);
            }
            const Image picture = studio.Shoot();
            const Color pitch = studio.Seen(picture, {});
            const Color grass = studio.Seen(picture, {18, 0, -22});
            EXPECT_GT(pitch.r, 0.5f);
            // Green must lead red by 0.1 and also pass 0.35: a red of 0.2 asks for 0.35, a red of
            // 0.4 for 0.5.
            EXPECT_GT(grass.g, std::max(grass.r + 0.1f, 0.35f));
            EXPECT_TRUE(Texture::Load(ground::CardPath(look.name)));
            EXPECT_FALSE(test::Journalled("log", "damaged"));
        }
    }
}

}  // namespace
}  // namespace wick::render
