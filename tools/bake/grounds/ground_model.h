#pragma once

#include <array>
#include <vector>

#include "canvas.h"
#include "engine/render/mesh_data.h"
#include "scenes/ground_assets.h"

namespace wick::bake {

/// A point at a bearing (degrees clockwise from +z), a distance from the middle of the ground and a height.
vec3 Polar(float bearing, float distance, float height = 0);

/// How a face is coloured.
struct Finish {
    ground::Surface surface = ground::kPlain;
    Rgb color{1};
    float floodlit = 0;       // how much of the floodlights reaches it, 0 to 1
    Rect uv{0, 0, 1, 1};      // v from the bottom
    vec2 shade{1, 1};         // baked occlusion along its bottom and top edges
    bool litAsLevel = false;  // takes the light as the ground does, whichever way it faces

    Finish Darker(float factor) const;
    Finish Shaded(float bottom, float top) const;
};

/// Triangles sorted by surface.
class Model {
public:
    /// Corners as seen from the front: bottom left, top left, top right, bottom right.
    void Quad(const std::array<vec3, 4>& corners, const Finish& finish);
    void Quad(const std::array<render::Vertex, 4>& corners, ground::Surface surface);
    void TwoSidedQuad(const std::array<vec3, 4>& corners, const Finish& finish);
    /// A square bar from one point to another.
    void Beam(vec3 from, vec3 to, float thickness, const Finish& finish);

    render::MeshLevel ToMesh() const;
    const std::vector<render::Vertex>& QuadsOf(ground::Surface surface) const { return quads_[surface]; }

private:
    std::array<std::vector<render::Vertex>, ground::kSurfaceCount> quads_;  // four vertices each
};

render::Vertex MakeVertex(vec3 position, vec3 normal, vec2 uv, Rgb color, float floodlit);

struct GroundModel {
    Model& StandsAt(float bearing) { return stands[WedgeOf(bearing)]; }
    Model& CrowdAt(float bearing) { return crowd[WedgeOf(bearing)]; }
    static int WedgeOf(float bearing);

    Model field;
    Model land;   // out to the horizon
    Model night;  // shown only under floodlights
    std::array<Model, ground::kWedgeCount> stands;
    std::array<Model, ground::kWedgeCount> crowd;
};

/// A plot facing the middle of the ground. In its own space x runs to the right, y up and z away, as seen from there.
class Site {
public:
    Site(Model& model, float bearing, float distance);

    vec3 At(vec3 local) const;
    /// An upright rectangle facing the middle.
    void Panel(vec3 bottomMiddle, vec2 size, const Finish& finish);
    /// Four walls, whose texture repeats every `tile` units unless that is 0.
    void Walls(vec3 bottomMiddle, vec3 size, const Finish& finish, float tile = 0);
    /// Walls with a flat top.
    void Block(vec3 bottomMiddle, vec3 size, const Finish& finish, float tile = 0);
    /// A roof whose ridge, of length `ridge`, runs along x; 0 makes a pyramid.
    void HippedRoof(vec3 bottomMiddle, vec3 size, float ridge, const Finish& finish);
    /// Turns an outline of (radius, height) points, from the bottom up, about the vertical.
    void Lathe(vec3 bottomMiddle, const std::vector<vec2>& outline, vec3 scale, int sides, const Finish& finish);
    void Beam(vec3 from, vec3 to, float thickness, const Finish& finish);

private:
    void Quad(const std::array<vec3, 4>& local, const Finish& finish);

    Model& model_;
    vec3 origin_;
    glm::mat3 axes_;
};

}  // namespace wick::bake
