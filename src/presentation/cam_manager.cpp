/*
 * Holds the lesson view of the main camera's earlier rig, and the choice of a camera for a ball
 * hit far enough. OnUpdate reads the match state each frame, and ShowTut places the camera again
 * on every frame of a lesson.
 */
#include "presentation/cam_manager.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_placement_controller.h"

namespace wick::game {

Ref<CamConfig> CamConfig::Instance() {
    return FindShared<CamConfig>();
}

Ref<CamManager> CamManager::Instance() {
    return FindShared<CamManager>();
}

void CamManager::OnCreate() {
    constexpr float kAboveAll = 100;
    MyCam = node().Get<render::Camera>();
    if (TheMatch().MatchEnd) MyCam->depth = kAboveAll;
}

void CamManager::OnUpdate() {
    using enum INGAME_STATES;
    const INGAME_STATES state = TheMatch().currentState;
    if (state == TUTORIAL_BATTING || state == TUTORIAL_BOWLING) ShowTut();

    // ShowingTut outlasts the lesson until one of these states clears it. They also leave the
    // depth alone, while any other state sets it to -1 each frame.
    if (state == SHOW_PITCH || state == BOWLER_SELECT_SCREEN || state == BATSMAN_EXIT_GROUND)
        ShowingTut = false;
    else
        MyCam->depth = -1;

    const bool isFollowing = TheCameras().cameraType == CAMERA_TYPES::SMOOTH_FOLLOW_BALL && !ActivateBallFollowinCamera;
    if (isFollowing && Target && CameraPlacementController::Instance()->ThrownByBowler)
        node().LookAt(Target->Position());
}

void CamManager::ShowTut() {
    const CamConfig& config = *CamConfig::Instance();
    ShowingTut = true;
    Target = config.TargetsToLookAt[CamConfig::kTutorial];
    node().SetPosition(CameraPosForShots->Position()).LookAt(Target->Position());
    MyCam->fieldOfView = config.FovForTut;
}

Ref<CameraPlacementController> CameraPlacementController::Instance() {
    return FindShared<CameraPlacementController>();
}

// The flag keeps the first pick for as long as it stays set. A distance exactly at the limit does
// not switch yet.
void CameraPlacementController::ActivateCamera() {
    if (ActivateNewCamSystem || CamManager::Instance()->DistOfBallAndPitch <= DataFile.DistAtWhichCameraToSwitchToMe)
        return;
    CamToChoose = Random::Cosmetic().Pick(camToChooseFrom);
    ActivateNewCamSystem = true;
}

}  // namespace wick::game
