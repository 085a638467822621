#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "presentation/camera_data.h"
#include "presentation/camera_types.h"
#include "presentation/framing.h"

namespace wick::render {
class Camera;
}

namespace wick::game {

// The main camera's rig. On every fixed step it places, aims and zooms the camera for the mode that CameraManager
// holds.
class CameraSystem2 : public Component {
public:
    static Ref<CameraSystem2> Instance();

    // The first marker of that kind that is in play.
    Ref<Node> TargetOf(CAM_TARGET kind) const;

    // Also for the moment of the cut, which may come after the frame's last fixed step.
    void ShowPitch();

    Event<Ref<Node>> StartCamZoomEvent;  // the ball nears the batsman, or the rope
    Event<> StopCamZoomEvent;            // the mode has been set

    // Given by the scene.
    std::vector<Ref<TargetType>> Targets;
    std::vector<Ref<PossitionType>> CamPos;
    std::vector<Ref<Node>> EastSideCam;  // take over a straight hit that passes the bowler
    std::vector<Ref<Node>> WestSideCam;
    std::vector<Ref<Node>> BowlerPitchCam;  // show the bowler's own throw
    Ref<Node> Center;
    Ref<Node> Ball;
    Ref<render::Camera> UmpireCam;
    float FOVForPitch = 30;
    bool StartAdjusting = false;  // frames the ball a quarter tighter

    bool FoolowBowl = false;  // still zooming in with the run-up
    bool ThrownByBowler = false;
    Ref<Node> TargetToLookCam;

    // A slow zoom onto TargetToLookCam, which the next change of mode ends.
    bool bPlayZoomIn = false;
    float testZoom = 0.2f;  // per second
    float testFOV = 2.5f;
    float testLookAtTime = 0.2f;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;

    Ref<Node> MarkerOf(CAM_POS kind) const;
    Ref<Node> FrontShotMarker();
    void PlaceShotMarkers();
    void SelectCamera();
    void ShowFixedView(const CameraConfig& view);
    void FollowBowler();
    void ShowBowlersThrow();
    void ChooseShotMarker();
    void FollowBall();
    void TurnTowardsTarget();
    void ZoomIn();

    CAMERA_TYPES cameraState = CAMERA_TYPES::SHOW_ENTIRE_GROUND_VIEW;
    Ref<render::Camera> MyCam;
    float FovAngle = 0;
    float DistOfBowlerAndCam = 0;
    float BallIsUpOrDown = 0;  // cosines of the ball's bearing from Center, against its forward and its right
    float BallIsLeftOrRight = 0;
    bool OncePerThrow = false;  // the view of the bowler's throw has been drawn
    Ref<Node> TargetToLook;
    Ref<Node> Cur_CamPos;
    Ref<Node> tempPos;  // takes over when the ball is far enough down the ground
    // The shot markers are put where the views say on the first fixed step. The views are the scene's and hold for
    // the match, and nothing else moves the markers or the node that carries them.
    bool shotMarkersPlaced = false;
    HalfLensTangent shotLens;  // of the view that follows the ball
    // Found on first use: the markers are the scene's and hold for the match.
    Ref<Node> frontShotMarker;
};

}  // namespace wick::game
