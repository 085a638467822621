/*
 * Plans the ground shadows of one view: flattened silhouettes to draw into the tiles of an atlas,
 * and ground quads that show those tiles. PlanShadows groups casters into figures, skips those out
 * of reach or too small, poses the rest once each, and calls AddTile for every direction of light.
 * AddTile appends to arrays shared by all tiles, so it offsets its indices by what is already
 * there. Once the atlas is full, further shadows are dropped.
 */
#include "engine/render/shadow_plan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wick::render {
namespace {

constexpr int kTilesAcross = ShadowPlan::kAtlasSize / ShadowPlan::kTileSize;
constexpr float kLongestStretch = 2.4f;    // length of a shadow for each unit of height, however low the sun
constexpr float kFigureReach = 1.3f;       // casters this close are one figure, so a bat does not darken its owner
constexpr float kSmallestFigure = 0.02f;   // of the screen's height: a smaller figure has no shadow
constexpr float kSmallestRingLit = 0.12f;  // a smaller figure has one shadow under floodlights
constexpr float kFootHeight = 0.25f;       // what is lower than this touches the ground
constexpr float kContactRadius = 0.5f;
constexpr float kContactStrength = 0.3f;
constexpr float kLift = 0.004f;       // above the turf and its markings
constexpr float kMargin = 0.07f;      // of a tile, left empty for the blur
constexpr float kBlurAtFeet = 0.55f;  // texels
constexpr float kBlurAtHead = 1.5f;

// The bounds are those of the first and largest part alone; parts that join later do not widen
// them. The pointers lead into the caller's drawables.
struct Figure {
    BoundingSphere bounds;
    std::vector<const Drawable*> parts;
};

/// A figure's coarsest triangles, in the world.
struct Caster {
    std::vector<glm::vec3> points;
    std::vector<std::uint32_t> indices;
    glm::vec2 feet{0};
    bool standing = false;
};

std::vector<Figure> GroupFigures(const View& view, std::span<const Drawable> drawables) {
    std::vector<const Drawable*> casters;
    for (const Drawable& drawable : drawables)
        if (drawable.renderer->castsShadow && view.ShowsLayer(drawable.layer)) casters.push_back(&drawable);
    // The largest caster comes first, so that a body founds the figure and its bat joins it. A
    // stable sort keeps the input order among equal radii.
    std::ranges::stable_sort(casters, std::greater(), [](const Drawable* caster) { return caster->bounds.radius; });

    std::vector<Figure> figures;
    for (const Drawable* caster : casters) {
        const auto near = std::ranges::find_if(figures, [&](const Figure& figure) {
            // Measured to the founder's centre, so figures do not grow in chains: with centres at
            // 0, 1 and 2 and falling radii, the second joins the first and the third founds a new
            // figure.
            return glm::distance(figure.bounds.centre, caster->bounds.centre) < kFigureReach;
        });
        if (near == figures.end())
            figures.push_back({caster->bounds, {caster}});
        else
            near->parts.push_back(caster);
    }
    return figures;
}

Caster PoseCaster(const Figure& figure) {
    Caster caster;
    std::vector<Vertex> posed;
    for (const Drawable* part : figure.parts) {
        const MeshLevel& level = part->renderer->mesh->Data().levels.back();
        // Offset by the points of the earlier parts, so this must run before the part's own points
        // are added.
        for (const std::uint32_t index : level.indices)
            caster.indices.push_back(static_cast<std::uint32_t>(caster.points.size()) + index);
        posed.clear();
        AppendPosedVertices(*part, level, posed);
        for (const Vertex& vertex : posed) caster.points.emplace_back(part->model * glm::vec4(vertex.position, 1));
    }

    // The feet are an average weighted by closeness to the ground. Points at x = 0, height 0 and x
    // = 0.7, height 0.15 weigh 0.25 and 0.1, which puts the feet at x = 0.2.
    float touching = 0;
    for (const glm::vec3& point : caster.points) {
        const float weight = std::max(kFootHeight - point.y, 0.0f);
        caster.feet += glm::vec2(point.x, point.z) * weight;
        touching += weight;
    }
    if (touching > 0) caster.feet /= touching;
    // A figure wholly above the foot height, or whose largest part has no pose, gets no contact
    // shadow.
    caster.standing = touching > 0 && figure.parts.front()->pose != nullptr;
    return caster;
}

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255);
}

/// `along` is the way the shadow points, on the ground.
void AddTile(ShadowPlan& plan, const Caster& caster, glm::vec2 along, float stretch, float strength, bool withContact) {
    if (caster.points.empty() || plan.tileCount == kTilesAcross * kTilesAcross) return;
    // A frame whose y axis is the shadow's direction. As `along` has length 1, the transpose is
    // the inverse. For along = (1, 0), the place (0, 2) lies at x = 2, z = 0 on the ground.
    const glm::mat2 toGround(glm::vec2(along.y, -along.x), along);
    const glm::mat2 fromGround = glm::transpose(toGround);

    const std::size_t first = plan.silhouetteVertices.size();
    // Each point slides along the shadow by its height times the stretch: a head at 1.8 with
    // stretch 2 lands 3.6 away. Points below the ground count as lying on it.
    for (const glm::vec3& point : caster.points)
        plan.silhouetteVertices.push_back(fromGround * glm::vec2(point.x, point.z) +
                                          glm::vec2(0, std::max(point.y, 0.0f) * stretch));
    // Taken only after the loop, since growing the vector may move its elements.
    const std::span<glm::vec2> flattened = std::span(plan.silhouetteVertices).subspan(first);

    const glm::vec2 feet = fromGround * caster.feet;
    // Starting from the square around the contact shadow makes the tile cover it even where the
    // silhouette is smaller.
    glm::vec2 low = withContact ? feet - kContactRadius : flattened.front();
    glm::vec2 high = withContact ? feet + kContactRadius : flattened.front();
    for (const glm::vec2 point : flattened) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Enlarged so that the contents fill 0.86 of the tile: an extent of 1.72 gives a size of 2
    // with 0.14 free on either side. The lower bound prevents a division by zero.
    const glm::vec2 size = glm::max(high - low, glm::vec2(0.01f)) / (1 - 2 * kMargin);
    low -= size * kMargin;

    const glm::vec2 tile(plan.tileCount % kTilesAcross, plan.tileCount / kTilesAcross);
    const auto toAtlas = [&](glm::vec2 share) { return (tile + share) / static_cast<float>(kTilesAcross); };
    for (glm::vec2& point : flattened) point = toAtlas((point - low) / size);
    for (const std::uint32_t index : caster.indices)
        plan.silhouetteIndices.push_back(static_cast<std::uint32_t>(first) + index);

    // The indices go first, because they count from the number of vertices before this quad's four
    // are added.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
        plan.groundIndices.push_back(static_cast<std::uint32_t>(plan.groundVertices.size()) + corner);
    constexpr float kInset = 0.02f;  // keeps the blur from reaching the next tile
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)}) {
        // The same share sets both the place on the ground and the atlas coordinate, so the inset
        // trims the empty border without shifting the shadow.
        const glm::vec2 share = glm::mix(glm::vec2(kInset), glm::vec2(1 - kInset), corner);
        const glm::vec2 place = low + size * share;
        const glm::vec2 ground = toGround * place;
        // Corner y runs from the feet's end to the head's, so the shadow grows softer and fainter
        // with distance.
        const float blur = std::lerp(kBlurAtFeet, kBlurAtHead, corner.y) / ShadowPlan::kAtlasSize;
        const float faded = strength * std::lerp(1.05f, 0.85f, corner.y);
        plan.groundVertices.push_back({{ground.x, kLift, ground.y},
                                       glm::vec3((place - feet) / kContactRadius, blur),
                                       toAtlas(share),
                                       {ToByte(faded), ToByte(withContact ? kContactStrength : 0), 0, 0}});
    }
    ++plan.tileCount;
}

}  // namespace

ShadowPlan PlanShadows(const View& view, std::span<const Drawable> drawables, const ShadowLight& light) {
    ShadowPlan plan;
    // Only light that points downward casts shadows; this also keeps the division below from
    // meeting zero.
    if (light.direction.y >= 0 || light.strength <= 0) return plan;
    const float heading = std::atan2(light.direction.z, light.direction.x);
    // Horizontal over vertical travel: a direction of (0.6, -0.8, 0) gives 0.75, while (0.8, -0.2,
    // 0) would give 4 and is held to 2.4.
    const float stretch =
        std::min(std::hypot(light.direction.x, light.direction.z) / -light.direction.y, kLongestStretch);

    for (const Figure& figure : GroupFigures(view, drawables)) {
        // Enlarged by the shadow's length, so a figure just out of view still casts into it. The
        // size test uses the figure's own bounds.
        const BoundingSphere reach{figure.bounds.centre, figure.bounds.radius * (1 + stretch)};
        const float screenHeight = view.ScreenHeightOf(figure.bounds);
        if (!view.Sees(reach) || screenHeight < kSmallestFigure) continue;

        const Caster caster = PoseCaster(figure);
        const int count = screenHeight < kSmallestRingLit ? 1 : light.count;
        for (int i = 0; i < count; ++i) {
            // Directions are spread evenly round the circle from the light's heading: a count of 4
            // puts them 90 degrees apart. Only the first carries the contact shadow, which would
            // otherwise darken the ground once for each.
            const float angle = heading + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / count;
            AddTile(plan, caster, {std::cos(angle), std::sin(angle)}, stretch, light.strength,
                    caster.standing && i == 0);
        }
    }
    return plan;
}

}  // namespace wick::render
