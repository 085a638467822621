/*
 * Takes from a camera, once, what culling needs: its eye, its axes and four side planes in world
 * space. Spheres and boxes are then tested against those planes, and sphere sizes become shares of
 * the screen.
 */
#include "engine/render/view.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace wick::render {

View::View(const Camera& camera, float screenShare)
    : cullingMask(camera.cullingMask), orthographic_(camera.orthographic) {
    const glm::mat4 worldToCamera = camera.WorldToCameraMatrix();
    const glm::mat4 projection = camera.ProjectionMatrix();
    const glm::mat4 placement = glm::inverse(worldToCamera);
    eye = placement[3];
    orientation = placement;
    viewProjection = projection * worldToCamera;
    magnification_ = projection[1][1] * screenShare;

    const glm::mat4 rows = glm::transpose(viewProjection);
    // A visible point has clip x and y between -w and w, so w + x, w - x and their like are not
    // negative inside. Dividing by the normal's length makes them distances, comparable with a
    // radius.
    sides_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    for (glm::vec4& side : sides_) side /= glm::length(glm::vec3(side));
}

bool View::Sees(const BoundingSphere& sphere) const {
    const auto reaches = [&](glm::vec4 side) { return glm::dot(side, glm::vec4(sphere.centre, 1)) > -sphere.radius; };
    return reaches({orientation[2], -glm::dot(orientation[2], eye)}) && std::ranges::all_of(sides_, reaches);
}

bool View::Sees(const BoundingBox& box, const glm::mat4& model) const {
    return std::ranges::all_of(sides_, [&](glm::vec4 worldSide) {
        // Moves the plane into the box's own space, where the absolute normal times the half size
        // is the box's reach towards it.
        const glm::vec4 side = worldSide * model;
        return glm::dot(side, glm::vec4(box.centre, 1)) + glm::dot(glm::abs(glm::vec3(side)), box.halfSize) > 0;
    });
}

float View::ScreenHeightOf(const BoundingSphere& sphere) const {
    const float distance = orthographic_ ? 1 : std::max(glm::distance(sphere.centre, eye), 0.01f);
    return sphere.radius * magnification_ / distance;
}

}  // namespace wick::render
