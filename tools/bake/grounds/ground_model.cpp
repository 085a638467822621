/*
 * Collects coloured quads and turns them into one mesh. Model keeps a list of vertices for each
 * surface, and Site builds shapes in the local coordinates of a plot, which At turns into the
 * model's before the quads are handed on. Corner order decides which way a face looks, so the
 * shapes here take care to keep it. ToMesh reads the lists and makes one sub-mesh for each surface
 * that has quads.
 */
#include "ground_model.h"

#include <cmath>

namespace wick::bake {
namespace {

constexpr std::array<vec2, 4> kQuadCorners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
/// The corners of a plot, in the order that leaves each wall between two of them facing outwards.
constexpr std::array<vec3, 5> kPlotCorners = {{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}}};

}  // namespace

vec3 Polar(float bearing, float distance, float height) {
    return {std::sin(glm::radians(bearing)) * distance, height, std::cos(glm::radians(bearing)) * distance};
}

// Multiplies the shade already there, whereas Shaded replaces it.
Finish Finish::Darker(float factor) const {
    return Shaded(shade.x * factor, shade.y * factor);
}

Finish Finish::Shaded(float bottom, float top) const {
    Finish shaded = *this;
    shaded.shade = {bottom, top};
    return shaded;
}

render::Vertex MakeVertex(vec3 position, vec3 normal, vec2 uv, Rgb color, float floodlit) {
    // The alpha byte holds the share that the floodlights do not reach. Adding 0.5 rounds where
    // the cast would cut off, so 0.5 becomes 128.
    const glm::vec<4, std::uint8_t> bytes = glm::clamp(Rgba(color, 1 - floodlit), 0.0f, 1.0f) * 255.0f + 0.5f;
    return {position, normal, uv, {bytes.r, bytes.g, bytes.b, bytes.a}};
}

void Model::Quad(const std::array<vec3, 4>& corners, const Finish& finish) {
    // The diagonals still give a normal when two corners coincide, as on the triangular sides of a
    // hipped roof. A quad without area is dropped, because a zero vector cannot be normalised.
    const vec3 across = glm::cross(corners[2] - corners[0], corners[3] - corners[1]);
    if (glm::length(across) < 1e-6f) return;
    const vec3 normal = finish.litAsLevel ? vec3(0, 1, 0) : glm::normalize(across);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const vec2 share = kQuadCorners[i];
        const vec2 uv = vec2(finish.uv.x, finish.uv.y) + vec2(finish.uv.width, finish.uv.height) * share;
        const Rgb color = finish.color * std::lerp(finish.shade.x, finish.shade.y, share.y);
        quads_[finish.surface].push_back(MakeVertex(corners[i], normal, uv, color, finish.floodlit));
    }
}

void Model::Quad(const std::array<render::Vertex, 4>& corners, ground::Surface surface) {
    quads_[surface].insert(quads_[surface].end(), corners.begin(), corners.end());
}

void Model::TwoSidedQuad(const std::array<vec3, 4>& corners, const Finish& finish) {
    Quad(corners, finish);
    // Reversed, the corners start at the bottom left as seen from behind, so the texture is not
    // mirrored there.
    Quad({corners[3], corners[2], corners[1], corners[0]}, finish);
}

void Model::Beam(vec3 from, vec3 to, float thickness, const Finish& finish) {
    const vec3 along = glm::normalize(to - from);
    // A nearly upright bar takes z as its helper, since crossing it with y would give almost
    // nothing. The two points must differ, and the bar's ends are left open.
    const vec3 right = glm::normalize(glm::cross(along, std::abs(along.y) > 0.9f ? vec3(0, 0, 1) : vec3(0, 1, 0)));
    const glm::mat3 section = glm::mat3(right, along, glm::cross(right, along)) * (thickness / 2);
    for (int side = 0; side < 4; ++side) {
        const vec3 left = section * kPlotCorners[side];
        const vec3 next = section * kPlotCorners[side + 1];
        Quad({from + left, to + left, to + next, from + next}, finish);
    }
}

render::MeshLevel Model::ToMesh() const {
    render::MeshLevel level;
    for (std::uint32_t surface = 0; surface < quads_.size(); ++surface) {
        std::vector<std::uint32_t> triangles;
        for (std::size_t quad = 0; quad < quads_[surface].size(); quad += 4)
            for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
                triangles.push_back(static_cast<std::uint32_t>(level.vertices.size() + quad + corner));
        // Appended only after the indices, which count from the size before: with 8 vertices
        // there, a surface's second quad gets 12, 13, 14 and 12, 14, 15.
        level.vertices.insert(level.vertices.end(), quads_[surface].begin(), quads_[surface].end());
        if (!triangles.empty()) level.AddSubMesh(triangles, surface);
    }
    return level;
}

int GroundModel::WedgeOf(float bearing) {
    // fract brings a negative bearing into range, so -90 gives 0.75. A tiny negative one can round
    // up to 1, and the remainder then brings it back to wedge 0.
    return static_cast<int>(glm::fract(bearing / 360) * ground::kWedgeCount) % ground::kWedgeCount;
}

// The model is held by reference and must outlive the site. At bearing 90 and distance 100, local
// (1, 2, 3) is (103, 2, -1).
Site::Site(Model& model, float bearing, float distance)
    : model_(model), origin_(Polar(bearing, distance)), axes_(Polar(bearing + 90, 1), {0, 1, 0}, Polar(bearing, 1)) {}

vec3 Site::At(vec3 local) const {
    return origin_ + axes_ * local;
}

void Site::Quad(const std::array<vec3, 4>& local, const Finish& finish) {
    model_.Quad({At(local[0]), At(local[1]), At(local[2]), At(local[3])}, finish);
}

void Site::Panel(vec3 bottomMiddle, vec2 size, const Finish& finish) {
    const vec3 half(size.x / 2, 0, 0);
    const vec3 up(0, size.y, 0);
    Quad({bottomMiddle - half, bottomMiddle - half + up, bottomMiddle + half + up, bottomMiddle + half}, finish);
}

void Site::Walls(vec3 bottomMiddle, vec3 size, const Finish& finish, float tile) {
    const vec3 up(0, size.y, 0);
    for (int side = 0; side < 4; ++side) {
        const vec3 left = bottomMiddle + kPlotCorners[side] * size / 2.0f;
        const vec3 right = bottomMiddle + kPlotCorners[side + 1] * size / 2.0f;
        Finish wall = finish;
        if (tile > 0) {  // to whole windows, of which a tile has four each way
            // A wall 9.5 long with a tile of 8 makes 4.75 windows, rounded to 5, and so a width of
            // 1.25. Below an eighth of a tile it rounds to 0.
            wall.uv.width = std::round(glm::distance(left, right) / tile * 4) / 4;
            wall.uv.height = std::round(size.y / tile * 4) / 4;
        }
        Quad({left, left + up, right + up, right}, wall);
    }
}

void Site::Block(vec3 bottomMiddle, vec3 size, const Finish& finish, float tile) {
    Walls(bottomMiddle, size, finish, tile);
    const auto top = [&](int corner) { return bottomMiddle + kPlotCorners[corner] * size / 2.0f + vec3(0, size.y, 0); };
    // Taken in the order 0, 3, 2, 1, the corners face up. Of the finish, only the floodlighting
    // and a darker colour are kept.
    Quad({top(0), top(3), top(2), top(1)}, {ground::kPlain, finish.color * 0.8f, finish.floodlit});
}

void Site::HippedRoof(vec3 bottomMiddle, vec3 size, float ridge, const Finish& finish) {
    const auto eave = [&](int corner) { return bottomMiddle + kPlotCorners[corner] * size / 2.0f; };
    const auto top = [&](int corner) { return bottomMiddle + vec3(kPlotCorners[corner].x * ridge / 2, size.y, 0); };
    for (int side = 0; side < 4; ++side) Quad({eave(side), top(side), top(side + 1), eave(side + 1)}, finish);
}

void Site::Lathe(vec3 bottomMiddle, const std::vector<vec2>& outline, vec3 scale, int sides, const Finish& finish) {
    const auto vertex = [&](std::size_t point, int side) {
        // The bearing runs backwards so that, from outside, the next side is to the right and the
        // faces look outwards.
        const float bearing = -360.0f * static_cast<float>(side) / static_cast<float>(sides);
        // The slope spans the points on either side, or stops at the point itself at an end. Quads
        // that meet thus share a normal and the shape looks smooth, but those two points must not
        // coincide.
        const vec2 slope = outline[std::min(point + 1, outline.size() - 1)] - outline[point > 0 ? point - 1 : 0];
        // (slope.y, -slope.x) is at right angles to the outline; dividing by the scale, not
        // multiplying, keeps it so on a stretched shape.
        const vec3 outwards = glm::normalize(axes_ * (Polar(bearing, slope.y, -slope.x) / scale));
        const vec3 normal = finish.litAsLevel ? vec3(0, 1, 0) : outwards;
        const vec3 local = bottomMiddle + Polar(bearing, outline[point].x, outline[point].y) * scale;
        return MakeVertex(At(local), normal, vec2(0), finish.color, finish.floodlit);
    };
    for (std::size_t point = 0; point + 1 < outline.size(); ++point)
        for (int side = 0; side < sides; ++side)
            model_.Quad(
                {vertex(point, side), vertex(point + 1, side), vertex(point + 1, side + 1), vertex(point, side + 1)},
                finish.surface);
}

void Site::Beam(vec3 from, vec3 to, float thickness, const Finish& finish) {
    model_.Beam(At(from), At(to), thickness, finish);
}

}  // namespace wick::bake
