/*
 * Lights a ground: a sky with haze and clouds, a sun with its flare, and the keys that TimeOfDay
 * takes through the day. Four looks serve nine hours, and KeysFor adapts copies of them to the
 * ground. The floodlights' node gets a component that alters the sun's shadows and hides the flare
 * when it is enabled, so the light and the flare have to be made before it.
 */
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/environment/time_of_day.h"
#include "scenes/ground_assets.h"
#include "scenes/stadium_scene.h"

namespace wick::game {
namespace {

using Key = TimeOfDay::TODParams;

// Farther than the 105 from the middle of the ground to the stands, so from the middle the whole
// field is clear of haze.
constexpr float kHazeStart = 150;
constexpr float kFlareSize = 5200;

// The sun stays behind the bowler's arm all day, so that the batsman is never a silhouette. Wherever the sun is weak,
// the emission makes up the light on the field: it is the floodlights' share.
constexpr Key kNight = {.m_cSkyColor = Color::Hex(0x222838),
                        .m_cEquatorColor = Color::Hex(0x222634),
                        .m_cGroundColor = Color::Hex(0x1c261c),
                        .m_fSunAngle = 42,
                        .m_fEquatorAngle = 36,
                        .m_cSunColor = Color::Hex(0xeaf2ff),
                        .m_fSunIntensity = 0.22f,
                        .m_cHorizonColor = Color::Hex(0x1f2a48),
                        .m_cZenithColor = Color::Hex(0x040816),
                        .m_fGradientFallOff = 3.2f,
                        .m_EmissionColor = Color::Hex(0xb8b8b6),
                        .m_cCloudDiffuseColor = Color::Hex(0x080a10),
                        .m_cCloudAmbientColor = Color::Hex(0x141a2c)};

// Between night and low sun in both shares: the sun rises from 0.22 to 0.5 while the emission
// falls from about 0xb8 to 0x74.
constexpr Key kTwilight = {.m_cSkyColor = Color::Hex(0x585c78),
                           .m_cEquatorColor = Color::Hex(0x5c5262),
                           .m_cGroundColor = Color::Hex(0x363c30),
                           .m_fSunAngle = 32,
                           .m_fEquatorAngle = 58,
                           .m_cSunColor = Color::Hex(0xffa468),
                           .m_fSunIntensity = 0.5f,
                           .m_cHorizonColor = Color::Hex(0xe8a27c),
                           .m_cZenithColor = Color::Hex(0x2a3c74),
                           .m_fGradientFallOff = 4.2f,
                           .m_EmissionColor = Color::Hex(0x74746c),
                           .m_cCloudDiffuseColor = Color::Hex(0x94522c),
                           .m_cCloudAmbientColor = Color::Hex(0x62547c)};

// No emission is set here or in kHighSun, so both keep the default of TODParams.
constexpr Key kLowSun = {.m_cSkyColor = Color::Hex(0xa6abb4),
                         .m_cEquatorColor = Color::Hex(0x888688),
                         .m_cGroundColor = Color::Hex(0x5c644c),
                         .m_fSunAngle = 41,
                         .m_fEquatorAngle = 48,
                         .m_cSunColor = Color::Hex(0xffdcaa),
                         .m_fSunIntensity = 0.76f,
                         .m_cHorizonColor = Color::Hex(0xdcd8d0),
                         .m_cZenithColor = Color::Hex(0x4478bc),
                         .m_fGradientFallOff = 3.6f,
                         .m_cCloudDiffuseColor = Color::Hex(0x60503a),
                         .m_cCloudAmbientColor = Color::Hex(0xa2a4ba)};

// Weaker than the low sun because it stands higher. On flat turf the light goes with the sine of
// the sun's height, and 0.76 at 41 degrees and 0.63 at 52 both come to about 0.5, so the field
// stays evenly lit. Change an angle and the intensity has to follow.
constexpr Key kHighSun = {.m_cSkyColor = Color::Hex(0x929eae),
                          .m_cEquatorColor = Color::Hex(0x94989e),
                          .m_cGroundColor = Color::Hex(0x646e56),
                          .m_fSunAngle = 52,
                          .m_fEquatorAngle = 31,
                          .m_cSunColor = Color::Hex(0xfff2d8),
                          .m_fSunIntensity = 0.63f,
                          .m_cHorizonColor = Color::Hex(0xc2d8ea),
                          .m_cZenithColor = Color::Hex(0x3474cc),
                          .m_fGradientFallOff = 3.6f,
                          .m_cCloudDiffuseColor = Color::Hex(0x544a3a),
                          .m_cCloudAmbientColor = Color::Hex(0xacb8cc)};

// The values are used as signs: KeysFor multiplies the equator angle by them, so one look serves
// both ends of the day. The low sun's 48 becomes -48 at 7 and stays 48 at 17.
enum class HalfOfDay { Morning = -1, Afternoon = 1 };

// Hours rise from row to row. The high sun stands at both 11 and 12 so that its angle can change
// from -31 to 31 between them with everything else unchanged. The keys are held by reference, so
// they have to be constants at namespace scope.
constexpr struct {
    float hour;
    const Key& key;
    HalfOfDay half;
} kDay[] = {
    {4, kNight, HalfOfDay::Morning},     {5, kTwilight, HalfOfDay::Morning},    {7, kLowSun, HalfOfDay::Morning},
    {11, kHighSun, HalfOfDay::Morning},  {12, kHighSun, HalfOfDay::Afternoon},  {14, kHighSun, HalfOfDay::Afternoon},
    {17, kLowSun, HalfOfDay::Afternoon}, {19, kTwilight, HalfOfDay::Afternoon}, {20, kNight, HalfOfDay::Afternoon},
};

std::vector<Key> KeysFor(const GroundLook& look) {
    std::vector<Key> keys;
    for (const auto& [hour, base, half] : kDay) {
        // A copy, so the shared looks stay as they are for the other hours and grounds. The
        // reference lasts only until the next emplace_back, which may move the keys.
        Key& key = keys.emplace_back(base);
        key.m_fTimeStart = hour;
        key.m_fEquatorAngle *= static_cast<float>(half);
        // Tints channel by channel: Delhi's air of 1.08, 1 and 0.88 lifts the red by 8 percent and
        // cuts the blue by 12.
        key.m_cHorizonColor = key.m_cHorizonColor * look.air;
    }
    return keys;
}

/// When the floodlights come on, the sun's flare goes, and each player stands in a star of faint shadows.
class Floodlighting : public Component {
public:
    Floodlighting(render::Light& light, Node& sunFlare) : light_(light), sunFlare_(sunFlare) {}

private:
    // Four shadows at 0.2 take the place of the sun's at 0.5, which BuildLighting sets. Running
    // again changes nothing further.
    void OnEnable() override {
        light_->shadowCount = 4;
        light_->shadowStrength = 0.2f;
        sunFlare_->SetActive(false);
    }

    Ref<render::Light> light_;
    Ref<Node> sunFlare_;
};

void AddSky(Node& root, const GroundLook& look) {
    auto& environment = root.Add<render::Environment>();
    environment.hazeStart = kHazeStart;
    environment.hazeDensity = look.haze;
    environment.sky = std::make_shared<render::Material>();
    environment.sky->shader = render::shader::kSky;
    // The sky's alpha carries the opacity of the clouds, from 0.2 for Dubai to 1 for London.
    environment.sky->color.a = look.clouds;
    environment.sky->mainTexture = render::Texture::Load(ground::kClouds);
    // Without a cloud texture there is nothing to set up, and the sky keeps its other settings.
    if (const render::TexturePtr& clouds = environment.sky->mainTexture) {
        clouds->wrap = render::TextureWrap::Repeat;
        clouds->filter = render::TextureFilter::Bilinear;
    }
}

// The flare hangs from the root and not from the sun, so it does not inherit the sun's turning;
// SunFlarePosition is given the sun's node instead. Being additive, the dark parts of the glow add
// nothing to the sky behind.
Node& AddSunFlare(Node& root, Node& sun) {
    Node& flare = root.AddChild("Sun Flare").SetLocalScale(kOne * kFlareSize);
    const render::TexturePtr glow = render::Texture::Load(ground::TexturePath(ground::kGlow));
    const auto material = render::Material::Unlit(glow, Color::Hex(0xfff0d0), render::Blend::Additive);
    flare.Add<render::MeshRenderer>(render::Mesh::Quad(), material).facesCamera = true;
    flare.Add<SunFlarePosition>().dirLight = sun;
    return flare;
}

}  // namespace

void BuildLighting(Node& root, const GroundLook& look, Node& floodlights) {
    AddSky(root, look);
    Node& sun = root.AddChild("Directional Light");
    auto& light = sun.Add<render::Light>();
    light.shadowStrength = 0.5f;
    sun.AddChild("GodRaysDirection");
    // This gives the component both things it changes, the sun's light and the flare.
    floodlights.Add<Floodlighting>(light, AddSunFlare(root, sun));

    auto& timeOfDay = root.Add<TimeOfDay>();
    timeOfDay.m_fSunLight = light;
    timeOfDay.todParams = KeysFor(look);
    // The same node that carries Floodlighting, so showing it brings the lamps, the fainter
    // shadows and the loss of the flare together.
    timeOfDay.m_FloodLight = floodlights;
}

}  // namespace wick::game
