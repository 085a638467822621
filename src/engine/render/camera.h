#pragma once

#include <cstdint>

#include "engine/render/live_list.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace wick::render {

enum class ClearMode {
    Sky,         // the environment's sky, or the background colour when it has none
    SolidColor,  // the background colour
    DepthOnly,   // draws over what the cameras before it drew
};

struct CameraSettings {
    static constexpr std::uint32_t kAllLayers = ~0u;

    float fieldOfView = 60;  // degrees, bottom to top
    bool orthographic = false;
    float orthographicSize = 5;  // half the height seen
    float nearClipPlane = 0.3f;
    float farClipPlane = 2000;  // the sky and its flares are drawn however far they are
    float depth = 0;
    Rect viewport{0, 0, 1, 1};               // shares of the screen, from the bottom left
    std::uint32_t cullingMask = kAllLayers;  // bit n shows the nodes of layer n
    ClearMode clearMode = ClearMode::Sky;
    Color backgroundColor{0, 0, 0, 1};
    TexturePtr targetTexture;  // a render target to draw into, in place of the screen
    bool allowHDR = false;     // its image effect may work in half floats
};

/// Looks along its node's z. Enabled cameras are drawn by rising depth; one that a later camera hides costs nothing.
/// Screen points are pixels from the bottom left, as touches are; their z is the distance ahead of the camera.
class Camera : public Component, public CameraSettings {
public:
    static constexpr const char* kMainTag = "MainCamera";

    /// The first enabled camera whose node is tagged `kMainTag`.
    static Ref<Camera> Main();

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// x and y run from 0 to 1 across the camera's own view.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    /// The camera's part of the screen, or of its target texture, in pixels.
    Rect PixelRect() const;
    float Aspect() const;
    /// As the camera is drawn, which may be between two fixed steps.
    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    void CopyFrom(const Camera& other) { CameraSettings::operator=(other); }

private:
    void OnEnable() override { LiveList<Camera>::Add(this); }
    void OnDisable() override { LiveList<Camera>::Remove(this); }
};

}  // namespace wick::render
