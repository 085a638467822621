// Ways of moving the main camera that no mode uses at present. Each call is one frame's worth.

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/bowler_script.h"
#include "match/roles.h"
#include "presentation/cam_manager.h"
#include "presentation/camera_manager.h"
#include "presentation/framing.h"
#include "presentation/spare_camera_parts.h"

namespace wick::game {
namespace {

constexpr float kClosestFov = 4.18f;  // on the batsman, as the bowler lets go
// Keeps ZoomOnBowler from changing the lens once it is within this much of the closest view, that
// is at 4.28 degrees or less.
constexpr float kZoomMargin = 0.1f;

// Covers a share of the remaining angle each frame, so the turn is quick at first and then
// settles. At rate 4 and a frame of 0.02 seconds the share is 8 percent.
void TurnTowards(Node& camera, Vec3 point, float rate) {
    camera.SetRotation(Slerp(camera.Rotation(), Quat::LookRotation(point - camera.Position()), rate * Time::Delta()));
}

void ZoomTowards(Node& camera, float fov, float rate) {
    float& current = camera.Get<render::Camera>()->fieldOfView;
    current = Lerp(current, fov, rate * Time::Delta());
}

}  // namespace

// Gives the method to run each frame for a camera type, or null when the type has no view here.
CameraManager::CurrentState CameraManager::SpareViewOf(CAMERA_TYPES type) const {
    using enum CAMERA_TYPES;
    switch (type) {
        case SHOW_PITCH: return &CameraManager::showPitch;
        case FOLLOW_BOWLER: return &CameraManager::followBowler;
        case STEADY: return &CameraManager::steady;
        case SMOOTH_LOOK_AT_BALL:
        case SMOOTH_LOOKAT_TARGET: return &CameraManager::smoothLookAtBall;
        case JUST_LOOK_AT_BALL: return &CameraManager::justLookAtBall;
        case SWITCH_TO_NEAREST_STADIUM_CAMERA: return &CameraManager::nearestStadiumCamera;
        case SMOOTH_FOLLOW_BALL:
        // These two types leave the view that is already running in place.
        case WK_STUMPING_CAMERA: return _currentState;
        default: return nullptr;
    }
}

void CameraManager::showPitch() {
    if (ShotAccuracyCamera) ShotAccuracyCamera->SetEnabled(true);
    SetMainCameraEnable(true);
}

void CameraManager::followBowler() {
    SetMainCameraEnable(true);
    if (const Ref<MoveCamForBowler> track = MoveCamForBowler::Instance()) track->FollowBowler();
}

void CameraManager::steady() {
    SetMainCameraEnable(true);
}

void CameraManager::smoothLookAtBall() {
    TurnTowards(node(), target->Position(), 4);
}

void CameraManager::justLookAtBall() {
    // The aim is held once a fielder can collect the ball.
    if (!TheBall().isBallReadyToCollectByFielder) node().LookAt(target->Position());
}

void CameraManager::nearestStadiumCamera() {
    if (!target || TheBall().isBallReadyToCollectByFielder) return;
    // The camera stands above the world's origin and only turns. None of the side cameras is used
    // here.
    node().SetPosition({0, height, 0}).LookAt(target->Position());
    ZoomTowards(node(), 30, 0.5f);
}

void CameraManager::SmoothFollowBall() {
    SetMainCameraEnable(true);
    if (!target) return;
    node().SetPosition(BallFollowCam->Position()).LookAt(target->Position());
    ZoomTowards(node(), FieldOfViewForSmoothFollowBall, 5);
}

void CameraManager::smoothFollowBack() {
    constexpr float kBehind = 40, kAbove = 5;
    const float ownYaw = node().Euler().y;
    // DeltaAngle gives the shorter way round. From 350 to 10 degrees it is 20, so the camera heads
    // for 370 instead of swinging back through 340 degrees.
    const float yaw = Lerp(ownYaw, ownYaw + DeltaAngle(ownYaw, target->Euler().y), 3 * Time::Delta());
    const float level = Lerp(node().Position().y, target->Position().y + kAbove, 2 * Time::Delta());
    // Only the yaw is used, so a tilt of the target does not change the distance kept on the
    // ground. The height comes from the separately eased level.
    const Vec3 behind = target->Position() - Quat::Euler(0, yaw, 0) * kForward * kBehind;
    node().SetPosition(behind.WithY(level)).LookAt(target->Position());
}

// Missing cameras are skipped, the earlier of two equally near ones wins, and the result is null
// when there are none.
Ref<Node> CameraManager::GetSideStadiumCamera() {
    const Vec3 ball = getBallTransform()->Position();
    Ref<Node> nearest;
    for (const Ref<Node>& camera : SideCameras) {
        if (!camera) continue;
        if (!nearest || Distance(camera->Position(), ball) < Distance(nearest->Position(), ball)) nearest = camera;
    }
    return nearest;
}

void CamManager::ShowPitch() {
    Target = CamConfig::Instance()->TargetsToLookAt[CamConfig::kPitch];
    node().LookAt(Target->Position());
    MyCam->fieldOfView = CamConfig::Instance()->FovForPitch;
    // The reference distance for ZoomOnBowler, so this must run before FollowBowler, with the
    // bowler still at his starting place.
    DistOfCamAndBowlerIdlePos = Distance(node().Position(), Bowler->Position());
    FoolowBowl = true;
}

void CamManager::FollowBowler() {
    Target = CamConfig::Instance()->TargetsToLookAt[CamConfig::kBowler];
    DistOfBowlerAndCam = Distance(node().Position(), Target->Position());
    // Once dropped, the flag stays down until ShowPitch raises it, even if the distance shrinks
    // again.
    if (DistOfBowlerAndCam >= DistToStopCamFollowingBowler) FoolowBowl = false;
    if (FoolowBowl) ZoomOnBowler();

    // Tested after ZoomOnBowler, which may just have changed the limit. A frame can therefore
    // follow him and begin the last zoom together.
    if (DistOfBowlerAndCam > DistToStopCamFollowingBowler) {
        ZoomTowards(node(), kClosestFov, SpeedOfTransition);
        MyCam->fieldOfView = std::max(MyCam->fieldOfView, kClosestFov);
    }
    node().LookAt(Target->Position());
}

// He stays the same size at first, and is then closed in on.
void CamManager::ZoomOnBowler() {
    const float sameSize =
        FovForSameFrame(CamConfig::Instance()->FovForBowler, DistOfCamAndBowlerIdlePos, DistOfBowlerAndCam);
    const bool mayZoom = MyCam->fieldOfView > kClosestFov + kZoomMargin;
    if (DistOfBowlerAndCam <= DistAfterWhichYouWantToZoom) {
        // Kept even when the lens is not changed, because the pace branch below counts down from
        // it.
        FovAngle = sameSize;
        if (mayZoom) MyCam->fieldOfView = FovAngle;
        return;
    }

    const bool isSpinner = TheBowler().IsSpinner();
    // The dolly copies its target's z each frame, so the camera travels along with a pace bowler
    // and stays where it is for a spinner.
    if (const Ref<MoveWithBowler> dolly = MoveWithBowler::Instance()) dolly->SetEnabled(!isSpinner);
    // For spin the angle is worked out afresh from the distance. For pace it falls from the last
    // frame's value by a share of the present view: at 20 degrees, a factor of 0.5 and 0.02
    // seconds, by 0.2.
    if (isSpinner)
        FovAngle = IncreaseFOVAtWhatRate * sameSize;
    else
        FovAngle -= MyCam->fieldOfView * Time::Delta() * IncreaseFovForBowler;
    DistToStopCamFollowingBowler = isSpinner ? 82 : 81;
    if (mayZoom) ZoomTowards(node(), FovAngle, 1);
}

void CamManager::FollowCamera() {
    const CamConfig& config = *CamConfig::Instance();
    Target = config.TargetsToLookAt[CamConfig::kShot];
    const Vec3 from = CameraPosForShots->Position();
    const Vec3 to = Target->Position();
    DistOfBallAndPitch = OnGround(Ball->Position() - Center->Position()).Length();

    // FovForBall is the view that suits the distance to Center, and is rescaled here for the
    // distance to the target.
    FovAngle = FovForSameFrame(config.FovForBall, Distance(from, Center->Position()), Distance(from, to));
    // A quarter narrower while adjusting, so 40 degrees becomes 30.
    if (StartAdjusting) FovAngle *= 0.75f;
    // The dot product is the cosine of the angle between the two places as seen from the world's
    // origin: 1 in the same direction, -1 on opposite sides.
    MyCam->fieldOfView =
        StepShotZoom(MyCam->fieldOfView, FovAngle, Dot(to.Normalized(), from.Normalized()), Time::Delta());
    TurnTowards(node(), to, SpeedToFollow);
}

}  // namespace wick::game
