/*
 * Moves or aims cameras, mostly a little each frame through OnUpdate or a routine, and otherwise
 * when a caller asks. The parts share no state with each other, and the nodes and cameras they
 * point to must be set before use. Two of the bowler parts can be found through a static Instance.
 */
#include "presentation/spare_camera_parts.h"

#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/bowler_script.h"
#include "match/roles.h"
#include "presentation/camera_manager.h"

namespace wick::game {

void CameraHandler::UpdateCam() {
    const Ref<CameraManager> cameras = CameraManager::SharedInstance();
    if (!cameras) return;
    // In any other camera type the main camera keeps its own position and lens.
    if (cameras->cameraType != CAMERA_TYPES::SHOW_PITCH && cameras->cameraType != CAMERA_TYPES::SMOOTH_LOOK_AT_BALL)
        return;
    cameras->node().SetPosition(node().Position()).SetRotation(node().Rotation());
    cameras->node().Get<render::Camera>()->fieldOfView = FieldOfView;
}

void CameraturnOff::OnUpdate() {
    if (!node().Get<anim::ClipPlayer>()->IsPlaying()) node().Get<render::Camera>()->SetEnabled(false);
}

void CameraTrasitionFromBowlerToPitch::OnEnable() {
    // Once detached, the node no longer moves with the bowler, so Approach alone decides its path.
    // ResetForBowler attaches it again for the next delivery.
    node().SetParent(nullptr);
    StartRoutine(Approach());
}

Routine CameraTrasitionFromBowlerToPitch::Approach() {
    constexpr float kNearEnough = 0.25f;
    while (Distance(node().Position(), pitchCenter->Position()) > kNearEnough) {
        node().SetPosition(MoveTowards(node().Position(), pitchCenter->Position(), Speed * Time::Delta()));
        co_await NextFrame();
    }
}

void CameraTrasitionFromBowlerToPitch::ResetForBowler(Node& Parent) {
    node().SetParent(Parent);
    node().SetLocalPosition({});
}

Ref<MoveCamForBowler> MoveCamForBowler::Instance() {
    return FindShared<MoveCamForBowler>();
}

void MoveCamForBowler::SetCamForBowler() {
    // Must come first, as Track picks the pace or spin entry by this value. FollowBowler relies on
    // it too and does not refresh it.
    BowlerType = TheBowler().bowlerType;
    MainCam->node().SetPosition(Track().StartingPos->Position());
}

void MoveCamForBowler::FollowBowler() {
    Node& camera = MainCam->node();
    camera.SetPosition(
        MoveTowards(camera.Position(), Track().EndPos->Position(), Track().SpeedOfCamMov * Time::Delta()));
    MainCam->fieldOfView = Track().Fov;
}

Ref<MoveWithBowler> MoveWithBowler::Instance() {
    return FindShared<MoveWithBowler>();
}

void MoveWithBowler::OnUpdate() {
    node().SetPosition(node().Position().WithZ(Target->Position().z));
}

void StadiumCam::OnUpdate() {
    constexpr float kSecondsAtFullSpeed = 15;
    if (TheMatch().currentState != INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW) return;
    // The flag lets the timer start once, on the first frame of the ground view.
    if (!std::exchange(once, true)) CallAfter(kSecondsAtFullSpeed, [this] { StopRotation = true; });

    // The turn loses one degree a second for each second that passes. From 3 degrees a second it
    // stops about 3 seconds after the timer fires, some 18 seconds into the view. The forward
    // speed is not eased, and drops to zero together with the turn.
    if (StopRotation) SpeedOfRot -= Time::Delta();
    if (SpeedOfRot < 0) SpeedOfRot = SpeedOfMov = 0;
    node().Rotate({0, SpeedOfRot * Time::Delta(), 0});
    CamMov->Translate(kForward * SpeedOfMov * Time::Delta()).LookAt(Target->Position());
}

void ClickingCamPos::Preview(std::size_t Cam_B_Pos) {
    // An index past the end throws here, before the camera is touched.
    const CamConfigs& view = Cam.at(Cam_B_Pos);
    MainCam->node().SetPosition(view.CamPos->Position()).LookAt(Target->Position() + view.Offset);
    MainCam->fieldOfView = view.FOV;
}

}  // namespace wick::game
