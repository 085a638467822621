/*
 * Builds what lies around a sports ground: flat rings of land, optional hills, trees and districts
 * of buildings. BuildSurroundings is the way in. Land and hills go into ground.land as rings of
 * quads, trees and buildings into the model that StandsAt gives for their bearing, and lit windows
 * into ground.night. Places are polar, a bearing in degrees and a distance from the centre. One
 * Dice passes through the trees and then the buildings, so the order of its rolls settles the
 * layout.
 */
#include <cmath>

#include "builders.h"
#include "noise.h"

namespace wick::bake {
namespace {

constexpr float kLandLevel = -0.1f;
constexpr float kConcourseRadius = 134;
constexpr float kHillsRadius = 620;
constexpr float kWindowTile = 14;

/// A ring of the land, made of `steps` quads. `pointAt` places its inner (0) and outer (1) edge at a bearing.
void AddRing(Model& model, ground::Surface surface, int steps,
             const std::function<render::Vertex(float, int)>& pointAt) {
    // Neighbouring quads work out their shared bearing by the same formula, so their corners meet:
    // with 36 steps, quad 0 ends at 10 degrees and quad 1 starts there.
    for (int step = 0; step < steps; ++step) {
        const float from = 360.0f * static_cast<float>(step) / static_cast<float>(steps);
        const float to = 360.0f * static_cast<float>(step + 1) / static_cast<float>(steps);
        model.Quad({pointAt(from, 0), pointAt(from, 1), pointAt(to, 1), pointAt(to, 0)}, surface);
    }
}

void AddLand(const GroundPlan& plan, Model& model) {
    // Each ring starts where the last one ended. Colour is set at corners only, so the cuts at
    // 220, 420 and 900 give the mottle more places to vary.
    const struct {
        float inner, outer;
        Rgb color;
        float floodlit;
    } rings[] = {{kTurfRadius - 1.5f, kStandsRadius + 1, Hex(0x6d7468), 0.8f},
                 {kStandsRadius + 1, kConcourseRadius, Hex(0x9b978e), 0.3f},
                 {kConcourseRadius, 220, Hex(plan.land), 0},
                 {220, 420, Hex(plan.land), 0},
                 {420, 900, Hex(plan.land), 0},
                 {900, 1700, Hex(plan.land), 0}};
    for (const auto& ring : rings) {
        AddRing(model, ground::kPlain, 36, [&](float bearing, int edge) {
            const vec3 place = Polar(bearing, edge ? ring.outer : ring.inner, kLandLevel);
            const float mottle = 1 + 0.12f * Noise(vec2(place.x, place.z) / 40.0f);
            return MakeVertex(place, {0, 1, 0}, vec2(0), ring.color * mottle, ring.floodlit);
        });
    }
}

void AddHills(const HillsPlan& hills, Model& model) {
    constexpr int kBands = 7;
    // The foot moves from 620 out to 880 as share goes from 0 to 1. Height grows with share, and
    // the floor of 0.2 stops a gully from cutting right down to the ground.
    const auto slopeAt = [&](float bearing, float share) {
        const vec3 foot = Polar(bearing, kHillsRadius + 260 * share);
        const float ridges = 1 - std::abs(Turbulence(vec2(foot.x, foot.z) / 210.0f + 20.0f, 4)) * 1.3f;
        return foot + vec3(0, hills.height * share * std::max(ridges, 0.2f), 0);
    };
    for (int band = 0; band < kBands; ++band) {
        AddRing(model, ground::kPlain, 110, [&](float bearing, int edge) {
            const float share = static_cast<float>(band + edge) / kBands;
            const vec3 place = slopeAt(bearing, share);
            // Two short steps along the slope, outwards and then round, span the surface here.
            // Swapping them would turn the normal over.
            const vec3 normal =
                glm::normalize(glm::cross(slopeAt(bearing, share + 0.1f) - place, slopeAt(bearing + 2, share) - place));
            const float snow =
                hills.snow ? glm::smoothstep(0.6f, 0.7f,
                                             place.y / hills.height + 0.12f * Noise(vec2(place.x, place.z) / 20.0f))
                           : 0;
            return MakeVertex(place, normal, vec2(0),
                              glm::mix(Hex(hills.color) * (0.55f + 0.55f * normal.y), Rgb(1), snow), 0);
        });
    }
}

/// Two pictures that cross.
void AddTree(GroundModel& ground, Dice& dice, bool palm) {
    const float bearing = dice.Between(0, 360);
    // Squaring the roll crowds the trees towards the concourse: a roll of 0.5 gives 134 + 4 + 32.5
    // = 170.5.
    const vec3 foot = Polar(bearing, kConcourseRadius + 4 + 130 * std::pow(dice.Between(0, 1), 2.0f));
    const vec3 up(0, dice.Between(15, 25), 0);
    const Rgb tint{dice.Between(0.75f, 1), dice.Between(0.85f, 1), 0.85f};
    const Finish leaves{ground::kTrees, tint, 0.1f, {palm ? 0.5f : 0, 0.01f, 0.5f, 0.98f}, {0.8f, 1}, true};
    for (const float turn : {90.0f, 0.0f}) {
        const vec3 half = Polar(bearing + turn, up.y * 0.55f);
        ground.StandsAt(bearing).Quad({foot - half, foot - half + up, foot + half + up, foot + half}, leaves);
    }
}

void AddBuilding(const DistrictPlan& district, GroundModel& ground, Dice& dice) {
    const float bearing = dice.Between(district.from, district.to);
    const float distance = dice.Between(district.distance.x, district.distance.y);
    // Squared again, so half the rolls land in the lowest quarter of the height range.
    const float height = std::lerp(district.height.x, district.height.y, std::pow(dice.Between(0, 1), 2.0f));
    const vec3 size{dice.Between(18, district.pitchedRoofs ? 46 : 34), height, dice.Between(14, 24)};
    const Rgb color = Hex(dice.Pick(district.colors));

    Site site(ground.StandsAt(bearing), bearing, distance);
    site.Block({0, 0, 0}, size, Finish{ground::kFacade, color}.Shaded(0.8f, 1), kWindowTile);
    if (district.pitchedRoofs)
        site.HippedRoof({0, height, 0}, {size.x + 1, 5, size.z + 1}, size.x - 8, {ground::kPlain, Hex(0x5d5a60)});
    else
        site.Block({dice.Between(-3, 3), height, 0}, size * vec3(0.5f, 0.1f, 0.5f), {ground::kPlain, color * 0.85f});

    // The picture starts at a random quarter. Its extent is the wall in tiles, to the nearest
    // quarter, over 4: a width of 28 is 2 tiles, so 8 / 16 = 0.5.
    const Rect someWindows{static_cast<float>(dice.Below(4)) / 4, static_cast<float>(dice.Below(4)) / 4,
                           std::round(size.x / kWindowTile * 4) / 16, std::round(height / kWindowTile * 4) / 16};
    // Set 0.6 nearer the centre than the wall, so that the two surfaces do not coincide.
    Site(ground.night, bearing, distance - size.z / 2 - 0.6f)
        .Panel({0, 0, 0}, {size.x, height}, {ground::kWindows, Rgb(1), 0, someWindows});
}

}  // namespace

void BuildSurroundings(const GroundPlan& plan, GroundModel& ground) {
    // The seed is the tree count, so a plan gives the same layout each time, but one more tree
    // reshuffles the buildings too.
    Dice dice(plan.trees + plan.palms);
    AddLand(plan, ground.land);
    // The snow line divides by the height, so a height of 0 must not get as far as AddHills.
    if (plan.hills.height > 0) AddHills(plan.hills, ground.land);
    for (int tree = 0; tree < plan.trees + plan.palms; ++tree) AddTree(ground, dice, tree >= plan.trees);
    for (const DistrictPlan& district : plan.districts)
        for (int building = 0; building < district.count; ++building) AddBuilding(district, ground, dice);
}

}  // namespace wick::bake
