#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "presentation/camera_types.h"

namespace wick::anim {
class ClipPlayer;
}
namespace wick::render {
class Camera;
}

namespace wick::game {

// Sits beside the clip player of a camera that plays a chain of clips, and passes their events on.
class CameraAnimHandler : public Component {
public:
    using Callback = Event<Node& /*sender*/, const std::string& /*clip*/, const std::string& /*event*/>;

    static constexpr const char* kAnimOver = "OnAnimOver";
    static constexpr const char* kCrossFade = "OnCrossFade";

    static Callback& CameraCallback();

private:
    void OnCreate() override;
};

// The vision mixer: it switches the dedicated cameras and starts their clips. The main camera, on whose node it sits,
// is placed by CameraSystem2 according to `cameraType`.
class CameraManager : public Component {
public:
    static constexpr const char* kIntroRigName = "Camera - StadiumIntroAnim";
    static constexpr const char* kTossRigName = "Camera - TossAnim";
    static constexpr const char* kIntroFolder = "Camera/Animations/StadiumIntro";
    static constexpr const char* kSideCameraTag = "sideCamera";

    static Ref<CameraManager> SharedInstance();

    // Asking for the current mode again restarts its clips.
    void setCurrentCameraTypeTo(CAMERA_TYPES type);
    // Later requests do not cancel it.
    void setCurrentCameraTypeAfter(float sec, CAMERA_TYPES type);
    void SetCameraSmoothLookAtTarget(Node& targetTrans);
    void DisableEntireGroundViewCamera();
    void DisableTossCamera();
    void SetMainCameraEnable(bool bEnable);
    // Whether the main camera is still flying in to the view from behind the batsman.
    bool IsMainClipPlaying() const;

    // Views that no mode uses at present: spare_camera_views.cpp. Each call moves the main camera by one frame.
    using CurrentState = void (CameraManager::*)();
    void showPitch();
    void followBowler();
    void steady();
    void smoothLookAtBall();
    void justLookAtBall();
    void nearestStadiumCamera();
    void SmoothFollowBall();
    void smoothFollowBack();
    Ref<Node> GetSideStadiumCamera();
    Ref<Node> getBallTransform();

    CAMERA_TYPES cameraType = CAMERA_TYPES::SHOW_ENTIRE_GROUND_VIEW;

    // Given by the scene.
    Ref<render::Camera> EntireGroundViewCamera;  // its parent has the clip player
    Ref<render::Camera> TossCamera;              // likewise; there only during the toss
    Ref<render::Camera> UmpireDecisionCamera;
    Ref<render::Camera> DissapointCamera;
    Ref<render::Camera> BatsmanExitCamera;
    Ref<render::Camera> BatsmanEnteringCamera;
    Ref<render::Camera> CheerGirlsCamera;
    Ref<render::Camera> BowlerReturnBackCamera;
    Ref<render::Camera> FieldViewCamera;       // an inset: the field from above
    Ref<render::Camera> BatsManRunningCamera;  // an inset: the pitch from the side
    Vec3 PitchCameraPosition;                  // the view from behind the batsman
    Vec3 PitchCameraAngles;
    anim::ClipRef backViewClip;

    // For the spare views.
    CurrentState _currentState = nullptr;  // the one that suits the mode, if any; nothing runs it
    Ref<Node> target;
    Ref<Node> BallFollowCam;
    Ref<render::Camera> ShotAccuracyCamera;
    float height = 55;
    float FieldOfViewForSmoothFollowBall = 20;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<render::Camera> CameraOf(CAMERA_TYPES type) const;
    CurrentState SpareViewOf(CAMERA_TYPES type) const;
    void EnterMode();
    void ShowGround();
    void ShowPitch();
    void ShowPitchFromBehindBatsman();
    void ShowUmpire();
    void ShowBatsmanExit();
    void ShowBatsmenEntering();
    void ShowToss();
    void HideInsets();
    void LoadIntroClips(anim::ClipPlayer& player);
    void OnCameraAnimCallbackEvent(Node& objSender, const std::string& msg, const std::string& evtName);

    Vec3 ExitCameraPosition;
    Vec3 ExitCameraAngles;
    std::vector<std::string> introClips;  // in the order played
    std::vector<std::string> tossClips;
    std::vector<Ref<Node>> SideCameras;
    Ref<Node> Ball;
};

}  // namespace wick::game
