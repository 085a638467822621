#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

// Camera work written as a director would: where the camera is, what it looks at, and through what lens.
namespace wick::game::match_scene {

// The layers by which a camera leaves people out, and those of what only an inset shows.
inline constexpr int kBatsmenLayer = 18;
inline constexpr int kFieldersLayer = 19;  // with the umpire
inline constexpr int kFieldMapLayer = 20;
inline constexpr int kRunsViewLayer = 21;

// Cameras are drawn by rising depth, over the main one at -1.
inline constexpr float kCutawayDepth = 2;
inline constexpr float kInsetDepth = 4;

struct Framing {
    Vec3 from;
    Vec3 at;
    float fov;  // degrees
};

// One unbroken move, at an even pace through its framings.
struct CameraMove {
    float seconds;
    std::vector<Framing> framings;
};

// For a player on the camera's own node, or on its parent when `cameraName` is given.
anim::ClipRef MakeCameraClip(std::string name, const CameraMove& move, const std::string& cameraName = {});

// A camera on the match, switched off.
render::Camera& AddCamera(Node& parent, std::string name, float depth);

// A rig that plays a chain of clips, with its camera as its only child.
inline constexpr const char* kRigCameraName = "Camera";
render::Camera& AddCameraRig(Node& parent, std::string name, std::vector<anim::ClipRef> clips);

}  // namespace wick::game::match_scene
