#pragma once

#include <array>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

// What the main camera's rig is set up with: markers in the scene, and the numbers of each view. Fields of view are
// in degrees, from the bottom of the picture to the top.
namespace wick::game {

NAMED_ENUM(CAM_POS, SHOW_GROUND_VIEW, FAST_BOWLER_POS, SLOW_BOWLER_POS, FOR_SHOTS, BATS_MAN_ENTRY, UMPIRE_DECISION,
           BATSMAN_OUT, TOSS);
NAMED_ENUM(SHOTS_CAMERA_POS, CAM_POS_1, CAM_POS_2, CAM_POS_3, CAM_POS_4, CAM_POS_5, CAM_POS_6, CAM_POS_7, CAM_POS_8,
           CAM_POS_9);
NAMED_ENUM(CAM_TARGET, PITCH, RUNNER, BOWLER, BALL, UMPIRE, BATSMAN, TOSS_UMPIRE);

// A place for the camera.
struct PossitionType : Component {
    explicit PossitionType(CAM_POS kind, SHOTS_CAMERA_POS shot = {}) : CamPos(kind), ShotPos(shot) {}

    CAM_POS CamPos;
    SHOTS_CAMERA_POS ShotPos;  // which one, for FOR_SHOTS
};

// Something for it to look at.
struct TargetType : Component {
    explicit TargetType(CAM_TARGET kind) : TypeOfTarget(kind) {}

    CAM_TARGET TypeOfTarget;
};

// A view that does not move.
struct CameraConfig {
    CAM_POS CameraPos{};
    float FovToStart = 60;
    CAM_TARGET TargetForCam{};
    Vec3 OffsetForCamPos{};
};

// A view from behind the bowler's arm.
struct BowlerCamConfig {
    CAM_POS BowlerCam{};
    CAM_TARGET TargetForCam{};
    Vec3 OffsetForCamPos{};
    float Start_FOV = 60;
    float End_FOV = 60;                 // this and the next two only while he runs in
    float RateAtWhichFOVMove = 0;       // per second
    float StopCameraFollowingDist = 0;  // the zoom stops once the target is this far away
};

struct BowlerCamPair {
    BowlerCamConfig Fast;
    BowlerCamConfig Slow;
};

// A camera that follows a shot.
struct CamShotsData {
    SHOTS_CAMERA_POS CamPos{};
    Vec3 OffsetForCamPos{};  // where its marker stands in the world
    CAM_TARGET TargetForCam{};
    float FOV = 60;  // for a target at the centre of the ground; the picture keeps that width wherever the target goes
};

struct CamSo {
    CameraConfig groundView;
    CameraConfig walkIn;
    BowlerCamPair pitchView;
    BowlerCamPair followBowler;
    std::vector<CamShotsData> ShotsCamData;
    CameraConfig walkOff;
    CameraConfig toss;
    float DistAtWhichCameraToSwitchToMe = 0;
};

}  // namespace wick::game
