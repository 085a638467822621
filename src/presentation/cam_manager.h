#pragma once

#include <array>

#include "engine/scene/component.h"

namespace wick::render {
class Camera;
}

namespace wick::game {

// The fields of view and the targets of CamManager.
struct CamConfig : Component {
    enum TargetSlot { kPitch, kBowler, kShot, kTutorial, kTargetSlots };

    static Ref<CamConfig> Instance();

    float FovForPitch = 30;
    float FovForBowler = 30;
    float FovForBall = 30;
    float FovForTut = 30;
    std::array<Ref<Node>, kTargetSlots> TargetsToLookAt;
};

// The main camera's earlier rig. It still gives the view behind a lesson's panel.
class CamManager : public Component {
public:
    static Ref<CamManager> Instance();

    // Its views of play, which CameraSystem2 has taken over: spare_camera_views.cpp.
    void ShowPitch();
    void FollowBowler();
    void FollowCamera();

    bool ShowingTut = false;
    bool ActivateBallFollowinCamera = false;  // holds the main rig still during the run-up
    bool StartAdjusting = false;              // a throw is on its way in

    Ref<Node> CameraPosForShots;
    Ref<Node> Center;
    Ref<Node> Bowler;
    Ref<Node> Ball;
    Ref<Node> Target;
    float DistAfterWhichYouWantToZoom = 0;
    float DistToStopCamFollowingBowler = 0;
    float IncreaseFOVAtWhatRate = 1;
    float IncreaseFovForBowler = 1;
    float SpeedOfTransition = 1;
    float SpeedToFollow = 1;
    float DistOfBallAndPitch = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowTut();
    void ZoomOnBowler();

    Ref<render::Camera> MyCam;
    float DistOfCamAndBowlerIdlePos = 0;
    float DistOfBowlerAndCam = 0;
    float FovAngle = 0;
    bool FoolowBowl = false;
};

}  // namespace wick::game
