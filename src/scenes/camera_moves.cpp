/*
 * Turns lists of framings into animation clips, and builds the cameras that play them. A clip
 * finds its camera by name, so one meant for AddCameraRig has to be made with kRigCameraName.
 */
#include "scenes/camera_moves.h"

#include "engine/animation/clip_player.h"
#include "presentation/camera_manager.h"
#include "presentation/post_processing/post_processing_scriptable.h"

namespace wick::game::match_scene {

anim::ClipRef MakeCameraClip(std::string name, const CameraMove& move, const std::string& cameraName) {
    anim::Curve<Vec3> from;
    anim::Curve<Vec3> at;
    anim::Curve<float> fov;
    // Needs at least two framings. Four over 6 seconds give an interval of 2, with keys at 0, 2, 4
    // and 6.
    const float interval = move.seconds / static_cast<float>(move.framings.size() - 1);
    for (const Framing& framing : move.framings) {
        const float time = interval * static_cast<float>(from.keys.size());
        from.keys.push_back({time, framing.from});
        at.keys.push_back({time, framing.at});
        fov.keys.push_back({time, framing.fov});
    }
    if (move.framings.size() > 2) from.easing = at.easing = fov.easing = anim::Easing::Smooth;

    // The aim is worked out at each moment, so that the subject stays put while the camera travels.
    anim::ClipRef clip = anim::Clip::Make(std::move(name));
    // The driven value runs from 0 to the length over that same length, so the callback receives
    // the seconds elapsed. The curves are captured by value because the clip outlives this call.
    clip->Drive(cameraName, {{0, 0.0f}, {move.seconds, move.seconds}}, [from, at, fov](Node& camera, float time) {
        camera.SetPosition(from.At(time)).LookAt(at.At(time));
        camera.Get<render::Camera>()->fieldOfView = fov.At(time);
    });
    return clip;
}

render::Camera& AddCamera(Node& parent, std::string name, float depth) {
    auto& camera = parent.AddChild(std::move(name)).Add<render::Camera>();
    camera.depth = depth;
    // Hides what is meant for the insets alone.
    camera.cullingMask &= ~(1u << kFieldMapLayer | 1u << kRunsViewLayer);
    camera.SetEnabled(false);
    // Cutaways at depth 2 get the match's post-processing, and insets at 4 do not.
    if (depth < kInsetDepth) PostProcessingScriptable::AddForMatch(camera.node());
    return camera;
}

render::Camera& AddCameraRig(Node& parent, std::string name, std::vector<anim::ClipRef> clips) {
    Node& rig = parent.AddChild(std::move(name));
    rig.Add<anim::ClipPlayer>(std::move(clips));
    rig.Add<CameraAnimHandler>();
    return AddCamera(rig, kRigCameraName, kCutawayDepth);
}

}  // namespace wick::game::match_scene
