/*
 * Decides what a view draws and in what order. PlanView drops drawables that are on hidden layers
 * or out of sight, makes a call for each part that is left, adds trails as ribbons built for this
 * eye, and sorts the calls. CamerasToDraw orders the cameras and leaves out those that a later one
 * covers. Calls hold plain pointers to meshes, materials and drawables, so these must outlive the
 * plan, apart from the ribbons, which it owns.
 */
#include "engine/render/draw_plan.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/glm_bridge.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"

namespace wick::render {
namespace {

constexpr float kThinnestTrail = 0.003f;  // of the screen's height

glm::mat4 PlacementFor(const View& view, const Drawable& drawable, float screenHeight) {
    glm::mat4 model = drawable.model;
    if (drawable.renderer->facesCamera)
        for (int axis = 0; axis < 3; ++axis) model[axis] = {view.orientation[axis] * glm::length(model[axis]), 0};
    // Enlarges what would look too small: a minimum of 0.01 and a height of 0.005 scale the model
    // by 2. A height of 0 is left alone, as it cannot be divided by.
    if (screenHeight > 0 && screenHeight < drawable.renderer->minScreenHeight)
        model = glm::scale(model, glm::vec3(drawable.renderer->minScreenHeight / screenHeight));
    return model;
}

void AddDrawable(DrawPlan& plan, const View& view, const Drawable& drawable) {
    const Mesh& mesh = *drawable.renderer->mesh;
    const float screenHeight = view.ScreenHeightOf(drawable.bounds);
    // Holds what all parts share; the loop fills in the part and material and adds a copy for
    // each.
    DrawCall call{.mesh = &mesh,
                  .level = ChooseLevel(mesh.Data(), screenHeight),
                  .model = PlacementFor(view, drawable, screenHeight),
                  .posed = drawable.pose ? &drawable : nullptr,
                  .distance = glm::distance(view.eye, drawable.bounds.centre)};

    const std::vector<SubMesh>& parts = mesh.Data().levels[call.level].subMeshes;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SubMesh& part = parts[i];
        // Single parts are tested only for an unposed mesh at level 0. Otherwise they all stay, on
        // the strength of the test of the whole drawable in PlanView.
        if (!call.posed && call.level == 0 && !view.Sees(mesh.PartBounds()[i], call.model)) continue;
        const MaterialPtr material = drawable.renderer->SharedMaterial(part.materialSlot);
        call.part = part;
        call.material = material ? material.get() : plan.emptySlot.get();
        plan.calls.push_back(call);
    }
}

/// A strip that shows its face to the eye, with u along it and v across.
MeshLevel Ribbon(const View& view, const TrailRenderer& trail) {
    const auto& points = trail.Points();
    MeshLevel ribbon;
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const glm::vec3 here = ToGlm(points[i].position);
        // From the point before to the point after, so that the strip bends smoothly; the first
        // and last points use their one neighbour.
        const Vec3 along =
            points[std::min<std::size_t>(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const float age = Clamp01(points[i].age / trail.time);
        // Turns the least share of the screen into world units at this point: where one unit
        // covers 0.1 of the height, the least width is 0.03. The floor of 1e-4 avoids dividing by
        // zero.
        const float thinnest = kThinnestTrail / std::max(view.ScreenHeightOf({here, 0.5f}), 1e-4f);
        const float width = std::max(Lerp(trail.startWidth, trail.endWidth, age), thinnest);
        // At right angles to both the trail and the line to the eye, which turns the strip's face
        // to the viewer.
        const glm::vec3 aside = ToGlm(Cross(along, FromGlm(view.eye - here)).Normalized()) * (width / 2);
        const glm::u8vec4 color = ToGlm(Lerp(trail.startColor, trail.endColor, age)) * 255.0f;
        for (const float side : {0.0f, 1.0f})
            ribbon.vertices.push_back(
                {here + aside * (1 - 2 * side), {0, 1, 0}, {age, side}, {color.r, color.g, color.b, color.a}});
        // Point i owns vertices 2i and 2i + 1, and joins those of the point before: i = 1 gives 0,
        // 1, 2 and 1, 3, 2.
        if (i > 0) triangles.insert(triangles.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
    }
    ribbon.AddSubMesh(triangles, 0);
    return ribbon;
}

void AddTrail(DrawPlan& plan, const View& view, const TrailRenderer& trail) {
    const Mesh& mesh = *plan.ribbons.emplace_back(Mesh::FromData({{Ribbon(view, trail)}}));
    // The model matrix is not set, because the ribbon's vertices are already in world space.
    plan.calls.push_back({.mesh = &mesh,
                          .part = mesh.Data().levels.front().subMeshes.front(),
                          .material = trail.material ? trail.material.get() : plan.plainTrail.get(),
                          .distance = glm::distance(view.eye, ToGlm(trail.Points().front().position))});
}

/// Solid surfaces go near to far, so that hidden pixels are not shaded; blended ones far to near.
auto DrawingOrder(const DrawCall& call) {
    // Compared from left to right, so distance decides only between calls alike in blend, posing
    // and material order. Blended calls at 5 and 20 get -5 and -20, which puts the farther one
    // first.
    const Material& material = *call.material;
    return std::tuple(material.blend, call.posed != nullptr, material.order,
                      material.blend <= Blend::Cutout ? call.distance : -call.distance);
}

// True when the later camera clears an area of the same target that contains the earlier one's.
// Equal viewports count.
bool Hides(const Camera& later, const Camera& earlier) {
    const Rect over = later.viewport;
    const Rect under = earlier.viewport;
    return later.clearMode != ClearMode::DepthOnly && later.targetTexture == earlier.targetTexture &&
           over.x <= under.x && over.y <= under.y && over.Max().x >= under.Max().x && over.Max().y >= under.Max().y;
}

}  // namespace

DrawPlan PlanView(const View& view, std::span<const Drawable> drawables) {
    DrawPlan plan;
    for (const Drawable& drawable : drawables)
        if (view.ShowsLayer(drawable.layer) && view.Sees(drawable.bounds)) AddDrawable(plan, view, drawable);
    for (const TrailRenderer* trail : LiveList<TrailRenderer>::All())
        if (trail->Points().size() > 1 && view.ShowsLayer(trail->node().Layer())) AddTrail(plan, view, *trail);
    // Stable, so calls with equal keys keep the order in which they were added.
    std::ranges::stable_sort(plan.calls, {}, DrawingOrder);
    return plan;
}

std::vector<const Camera*> CamerasToDraw() {
    std::vector<Camera*> enabled = LiveList<Camera>::All();
    std::ranges::stable_sort(enabled, {}, &Camera::depth);

    std::vector<const Camera*> drawn;
    for (const Camera* camera : enabled) {
        // Each later camera is tested alone, so two halves that together cover an earlier view do
        // not remove it. At equal depth the order of the live list decides which is later.
        std::erase_if(drawn, [&](const Camera* earlier) { return Hides(*camera, *earlier); });
        drawn.push_back(camera);
    }
    return drawn;
}

}  // namespace wick::render
