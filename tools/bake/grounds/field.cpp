/*
 * Lays the playing field into a Model as flat quads, from the square and the mown outfield to the
 * painted lines and two logos. BuildField calls one function for each part, and all but the logos
 * go through AddFlat, which colours each corner and fits the texture. In a vec2 place, x runs
 * across the pitch and y along it, which becomes z in the model. Height keeps layers apart: the
 * outfield lies lowest, the square and pitch at 0, and paint just above.
 */
#include <algorithm>
#include <cmath>

#include "builders.h"
#include "noise.h"
#include "paintings.h"

namespace wick::bake {
namespace {

constexpr float kOutfieldLevel = -0.02f;  // beneath the square, which hides it
constexpr float kPaintLevel = 0.002f;
constexpr vec2 kPitchCore{1.37f, 10.2f};  // half of the part of the pitch that no grass shows through
constexpr float kStripWidth = 3.05f;
constexpr int kStripsEachSide = 3;
constexpr float kSquareHalfLength = 13.5f;

constexpr float kBowlingCrease = 10;
constexpr float kPoppingCrease = 8.78f;
constexpr float kReturnCrease = 1.32f;
constexpr float kWideLine = 0.89f;
constexpr float kFieldingCircle = 30;

using Corners = std::array<vec2, 4>;

// Sorting the corners lets callers mirror a shape by multiplying by -1 and still get the winding
// that faces up.
Corners Between(vec2 a, vec2 b) {
    const vec2 low = glm::min(a, b);
    const vec2 high = glm::max(a, b);
    return {low, vec2(low.x, high.y), high, vec2(high.x, low.y)};
}

void AddFlat(Model& field, ground::Surface surface, const Corners& corners, float level, vec2 textureSize,
             const std::function<Rgb(vec2)>& colorAt) {
    std::array<render::Vertex, 4> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const vec2 place = corners[i];
        // The texture is centred on the middle of the ground, so neighbouring pieces continue one
        // picture. With kPitchPicture, half its length gives v = 1 and minus half gives 0.
        vertices[i] = MakeVertex({place.x, level, place.y}, {0, 1, 0}, place / textureSize + 0.5f, colorAt(place), 1);
    }
    field.Quad(vertices, surface);
}

/// Grass is never one green: it has lush and dry patches, and pales towards the square, where it is most trodden.
Rgb GrassAt(Rgb base, vec2 place) {
    const float dry = 0.5f * Turbulence(place / 17.0f + 9.0f, 3) + 0.6f * std::exp(-glm::dot(place, place) / 900);
    return base * (Rgb(1) + Rgb(0.15f, 0.05f, 0.06f) * dry) * (1 - 0.06f * glm::length(place) / kRopeRadius);
}

bool IsUnderSquare(vec2 place) {
    return std::abs(place.x) < (kStripsEachSide + 0.5f) * kStripWidth && std::abs(place.y) < kSquareHalfLength;
}

void AddOutfield(const TurfPlan& turf, Model& field) {
    const float angle = glm::radians(turf.angle);
    const glm::mat2 turn(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
    const int reach = static_cast<int>(kTurfRadius / turf.width) + 1;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            const vec2 middle = vec2(column, row) * turf.width;
            if (glm::length(middle) > kTurfRadius + turf.width * 0.7f) continue;

            Corners corners = Between(middle - turf.width / 2, middle + turf.width / 2);
            // Corners beyond the turf are pulled in to its rim, which rounds the edge: with a
            // width of 6, (63, 63) is 89.1 out and becomes (60.8, 60.8). Corners lie half a tile
            // off the middle, so the length is never 0.
            for (vec2& corner : corners) corner = turn * corner * std::min(1.0f, kTurfRadius / glm::length(corner));
            // The square is convex, so a tile with all its corners under it is wholly hidden.
            if (std::ranges::all_of(corners, IsUnderSquare)) continue;
            // With across 0.06 and along 0.04, odd rows and columns meet at 1.10, even ones at
            // 0.90, and mixed ones at 1.02 or 0.98. A negative odd number leaves -1, which still
            // counts as odd.
            const float mowing = 1 + (row % 2 ? turf.across : -turf.across) + (column % 2 ? turf.along : -turf.along);
            AddFlat(field, ground::kGrass, corners, kOutfieldLevel, vec2(kGrassTile),
                    [&](vec2 place) { return GrassAt(Hex(turf.color) * mowing, place); });
        }
    }
}

/// The other pitches of the square, shaved closer than the outfield, and some still brown from earlier matches.
void AddSquare(const TurfPlan& turf, Model& field) {
    constexpr float kBareness[] = {0.2f, 0.46f, 0.16f, 0.3f, 0.3f, 0.14f, 0.38f};
    // Colour is worked out only at corners, so these cuts give the wear places to change. Those at
    // the ends of the pitch core let the middle strip leave a hole of its length.
    constexpr float kCuts[] = {-kSquareHalfLength, -11, -kPitchCore.y, -7, 0, 7, kPitchCore.y, 11, kSquareHalfLength};
    for (int strip = -kStripsEachSide; strip <= kStripsEachSide; ++strip) {
        const auto colorAt = [&](vec2 place) {
            // The edges of smoothstep run downwards, so wear is full up to 10 from the middle and
            // fades to about a tenth of that at the square's end.
            const float bare = kBareness[strip + kStripsEachSide] * (1 + 0.3f * Noise(place / 2.5f)) *
                               glm::smoothstep(kSquareHalfLength + 0.8f, 10.0f, std::abs(place.y));
            return glm::mix(GrassAt(Hex(turf.color), place), Hex(0xb4ab6e), bare);
        };
        const float middle = static_cast<float>(strip) * kStripWidth;
        for (std::size_t cut = 0; cut + 1 < std::size(kCuts); ++cut) {
            // This compares twice the piece's midpoint: -10.2 and -7 give 17.2, under 20.4, and so
            // lie beside the pitch, while -11 and -10.2 give 21.2 and do not.
            const bool besidePitch = strip == 0 && std::abs(kCuts[cut] + kCuts[cut + 1]) < 2 * kPitchCore.y;
            for (const float side : {-1.0f, 1.0f}) {
                const Corners half = Between({middle + (besidePitch ? side * kPitchCore.x : 0), kCuts[cut]},
                                             {middle + side * kStripWidth / 2, kCuts[cut + 1]});
                AddFlat(field, ground::kGrass, half, 0, vec2(kGrassTile), colorAt);
            }
        }
    }
}

void AddPitch(Model& field) {
    const auto white = [](vec2) { return Rgb(1); };
    const vec2 edge(1.68f, kPitchPicture.y / 2);
    AddFlat(field, ground::kPitch, Between(-kPitchCore, kPitchCore), 0, kPitchPicture, white);
    for (const float side : {-1.0f, 1.0f}) {
        const Corners flank = Between(vec2(kPitchCore.x, -edge.y) * side, edge * side);
        const Corners end = Between(kPitchCore * side, vec2(-kPitchCore.x, edge.y) * side);
        for (const Corners& part : {flank, end}) AddFlat(field, ground::kWear, part, 0, kPitchPicture, white);
    }
}

void AddPaint(Model& field, const Corners& corners, Rgb color = Hex(0xf6f5ee)) {
    AddFlat(field, ground::kPaint, corners, kPaintLevel, vec2(1), [color](vec2) { return color; });
}

void AddCreases(Model& field) {
    constexpr vec2 kHalfLine{0.024f, 0.04f};  // lines across the pitch are seen nearly edge on, so are painted wider
    for (const float end : {-1.0f, 1.0f}) {
        const auto line = [&](vec2 from, vec2 to, Rgb color = Hex(0xf6f5ee)) {
            // The padding comes before Between sorts the corners, so from must not exceed to on
            // either axis, or the line would shrink.
            AddPaint(field, Between((from - kHalfLine) * end, (to + kHalfLine) * end), color);
        };
        line({-kReturnCrease, kBowlingCrease}, {kReturnCrease, kBowlingCrease});
        line({-1.83f, kPoppingCrease}, {1.83f, kPoppingCrease});
        for (const float side : {-1.0f, 1.0f}) {
            line({side * kReturnCrease, kPoppingCrease}, {side * kReturnCrease, kBowlingCrease + 1.22f});
            // The 0.1 at each end exceeds the padding of both lines, 0.08, so the blue never
            // overlaps the white at the same height.
            line({side * kWideLine, kPoppingCrease + 0.1f}, {side * kWideLine, kBowlingCrease - 0.1f}, Hex(0x7f9cc8));
        }
    }
}

/// Dashes along two half circles about the stumps, and the straight lines that join them.
void AddFieldingCircle(Model& field) {
    constexpr float kArc = glm::pi<float>() * kFieldingCircle;
    constexpr float kHalfLap = kArc + 2 * kBowlingCrease;
    constexpr int kDashesInHalf = 38;
    for (int dash = 0; dash < 2 * kDashesInHalf; ++dash) {
        // Dashes are about 3 apart. Dash 32 has gone 96.2, which is 1.96 past the arc, so it
        // stands on the straight at (-30, 8.04). The second half is the first turned half round,
        // and begins at (-30, -10), where the first ends.
        const float travelled = kHalfLap * static_cast<float>(dash % kDashesInHalf) / kDashesInHalf;
        const float angle = std::min(travelled, kArc) / kFieldingCircle;
        const float half = dash < kDashesInHalf ? 1 : -1;
        const vec2 outwards = vec2(std::cos(angle), std::sin(angle)) * half;
        const vec2 middle =
            outwards * kFieldingCircle + vec2(0, kBowlingCrease - std::max(travelled - kArc, 0.0f)) * half;
        const vec2 width = outwards * 0.09f;
        const vec2 length = vec2(-outwards.y, outwards.x) * 0.45f;
        AddPaint(field,
                 {middle - width - length, middle - width + length, middle + width + length, middle + width - length});
    }
}

/// Stretched along the ground, so that it reads true from the middle.
void AddLogos(Model& field) {
    for (const float end : {-1.0f, 1.0f}) {
        // Multiplying by -1 turns the logo half round instead of mirroring it, so its lower edge
        // stays nearest the middle at both ends.
        field.Quad({vec3(-8, 0, 50) * end, vec3(-8, 0, 66) * end, vec3(8, 0, 66) * end, vec3(8, 0, 50) * end},
                   {ground::kLogo, Rgb(0.95f), 1});
    }
}

}  // namespace

void BuildField(const GroundPlan& plan, Model& field) {
    AddSquare(plan.turf, field);
    AddOutfield(plan.turf, field);
    AddPitch(field);
    AddCreases(field);
    AddFieldingCircle(field);
    AddLogos(field);
}

}  // namespace wick::bake
