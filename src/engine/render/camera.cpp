/*
 * Converts points between the world, the camera's view and the screen, and builds the matrices for
 * drawing. The conversions share HalfHeightAt for the size of the view and PixelRect for its place
 * on the target, so the two directions agree.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/glm_bridge.h"
#include "engine/render/interpolated.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"

namespace wick::render {
namespace {

/// Half the height that the camera sees at a distance ahead of it.
float HalfHeightAt(const Camera& camera, float distance) {
    // An orthographic view is equally high at any distance. In perspective, 60 degrees at distance
    // 10 gives 10 * tan(30°), about 5.77.
    return camera.orthographic ? camera.orthographicSize : distance * std::tan(camera.fieldOfView * kDegToRad / 2);
}

}  // namespace

Ref<Camera> Camera::Main() {
    for (Camera* camera : LiveList<Camera>::All())
        if (camera->node().HasTag(kMainTag)) return camera;
    return nullptr;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    // The point in the camera's own axes: x right, y up, z ahead.
    const Vec3 seen = node().Rotation().Inverse() * (world - node().Position());
    const float height = 2 * HalfHeightAt(*this, seen.z);
    // A perspective view has no height in the camera's own plane, and the divisions below would
    // fail. Behind that plane z and the height are both negative, which mirrors x and y, so
    // callers must look at z.
    if (height == 0) return {};
    return {0.5f + seen.x / (height * Aspect()), 0.5f + seen.y / height, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 share = WorldToViewportPoint(world);
    const Rect area = PixelRect();
    return {area.x + share.x * area.width, area.y + share.y * area.height, share.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect area = PixelRect();
    // With an orthographic size of 5 and 1000 pixels of height, a pixel is 0.01 units. The floor
    // of 1 keeps an empty area from dividing by zero.
    const float unitsPerPixel = 2 * HalfHeightAt(*this, screen.z) / std::max(area.height, 1.0f);
    const Vec2 seen = (Vec2{screen.x, screen.y} - area.Centre()) * unitsPerPixel;
    return node().Position() + node().Rotation() * Vec3{seen.x, seen.y, screen.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Aiming from the near point to the far one serves both projections: orthographic rays come
    // out parallel, perspective ones spread.
    return {origin, (ScreenToWorldPoint({screen.x, screen.y, farClipPlane}) - origin).Normalized()};
}

Rect Camera::PixelRect() const {
    const glm::vec2 size = targetTexture ? targetTexture->Size() : glm::ivec2(Screen::Width(), Screen::Height());
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::Aspect() const {
    const Rect area = PixelRect();
    return std::max(area.width, 1.0f) / std::max(area.height, 1.0f);
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    // The drawn pose may differ from the node's own, which the point conversions above use.
    const Pose pose = DrawnPose(node());
    return glm::translate(glm::mat4(ToGlm(pose.rotation.Inverse())), -ToGlm(pose.position));
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (!orthographic) {
        // The clamp keeps the angle off 0 and 180 degrees, where the projection breaks down.
        const float angle = Clamp(fieldOfView, 0.1f, 179.0f) * kDegToRad;
        return glm::perspectiveLH_NO(angle, Aspect(), nearClipPlane, farClipPlane);
    }
    const float halfWidth = orthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

}  // namespace wick::render
