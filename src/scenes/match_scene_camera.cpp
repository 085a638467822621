// The main camera: where it stands for each part of a delivery, and through what lens. Lengths are in metres.

#include "engine/animation/clip_player.h"
#include "engine/render/interpolated.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/delivery/scene_tags.h"
#include "presentation/cam_manager.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_placement_controller.h"
#include "presentation/camera_system2.h"
#include "presentation/delivery_dolly.h"
#include "scenes/camera_moves.h"
#include "scenes/match_officials.h"
#include "scenes/match_scene_pieces.h"
#include "scenes/match_scene_tuning.h"

namespace wick::game::match_scene {
namespace {

using enum SHOTS_CAMERA_POS;

// Before the ball: steep and close, so that a length can be read and set.
constexpr Vec3 kOverThePitch{0, 9.5f, -16};
constexpr float kPitchViewFov = 15;

// For the delivery: high enough to see over the umpire, and far enough for the lens to keep both ends large.
constexpr Vec3 kBehindBowlersArm{0, 11, -52};
constexpr Vec3 kPitchAim{0, 0.4f, tuning::kStance.z};
constexpr float kDollyShare = 0.33f;  // of the way to the batsman, which makes him half as large again
// What the views from behind the bowler's arm face: a point under the turf behind the stumps. Facing it leaves the
// batsman a little above the middle of the close view, and in the top third of the delivery's view once the lens has
// closed in. The view of the bowler's throw faces it too.
constexpr Vec3 kPitchMarker{0, -2, 14.6f};

// The shot cameras hang above the roofs. A ball on a camera's own side is seen through a long lens, so they keep
// their distance.
const std::vector<CamShotsData> kShotCameras = {
    {CAM_POS_1, {0, 40, -91}, CAM_TARGET::BALL, 9.5f},  // the front camera
    {CAM_POS_2, {-80, 34, 22}, CAM_TARGET::BALL, 15},   // west
    {CAM_POS_3, {80, 34, 22}, CAM_TARGET::BALL, 15},    // east
    {CAM_POS_4, {-20, 12, -34}, CAM_TARGET::BALL, 20},  // these two show the bowler's throw
    {CAM_POS_5, {20, 12, -34}, CAM_TARGET::BALL, 20},
};
constexpr float kBowlersThrowFov = 17;

// The view of the delivery holds for as long as the ball is near the batsman or the keeper; then the shot cameras take
// over.
constexpr Vec3 kHeldViewCentre{0, 0, 9.25f};
constexpr Vec3 kHeldViewSize{4.4f, 7.6f, 18.5f};
constexpr Vec3 kInfieldSize{70, 80, 70};

constexpr Framing kFromBehindBatsman{{0, 3.2f, 17}, {0, 0.5f, 0}, 65};

BowlerCamConfig PitchView(CAM_POS marker) {
    return {.BowlerCam = marker,
            .TargetForCam = CAM_TARGET::PITCH,
            .OffsetForCamPos = kOverThePitch - kBehindBowlersArm,
            .Start_FOV = kPitchViewFov};
}

// The zoom is cut short when the ball is half-way down the pitch, at about 8 degrees. Aiming for far less keeps its
// pace even, so that the bowler stays in the picture as he runs in. A fast bowler's mark is 29 metres from the camera
// and 10 degrees under its aim, so his lens opens at 28 degrees to show him whole above the score bar; its quicker
// pace brings it to the same 8 degrees at the same moment as one that opens at 18.
BowlerCamConfig RunUpView(CAM_POS marker, float startFov, float rate) {
    return {.BowlerCam = marker,
            .TargetForCam = CAM_TARGET::PITCH,
            .Start_FOV = startFov,
            .End_FOV = 3,
            .RateAtWhichFOVMove = rate,
            .StopCameraFollowingDist = 100};
}

CamSo MakeViews() {
    return {.groundView = {CAM_POS::SHOW_GROUND_VIEW, 48, CAM_TARGET::TOSS_UMPIRE},
            .walkIn = {CAM_POS::BATS_MAN_ENTRY, 30, CAM_TARGET::BATSMAN},
            .pitchView = {PitchView(CAM_POS::FAST_BOWLER_POS), PitchView(CAM_POS::SLOW_BOWLER_POS)},
            .followBowler = {RunUpView(CAM_POS::FAST_BOWLER_POS, 28, 0.455f),
                             RunUpView(CAM_POS::SLOW_BOWLER_POS, 13, 0.25f)},
            .ShotsCamData = kShotCameras,
            .walkOff = {CAM_POS::BATSMAN_OUT, 30, CAM_TARGET::BATSMAN},
            .toss = {CAM_POS::TOSS, 32, CAM_TARGET::TOSS_UMPIRE}};
}

Node& AddMarker(CameraSystem2& rig, Node& parent, CAM_POS kind, Vec3 position, SHOTS_CAMERA_POS shot = {}) {
    rig.CamPos.emplace_back(parent.AddChild(NameOf(kind), position).Add<PossitionType>(kind, shot));
    return rig.CamPos.back()->node();
}

Node& AddTarget(CameraSystem2& rig, Node& parent, CAM_TARGET kind, Vec3 position = {}) {
    rig.Targets.emplace_back(parent.AddChild("Target " + NameOf(kind), position).Add<TargetType>(kind));
    return rig.Targets.back()->node();
}

void AddMarkers(CameraSystem2& rig, Node& markers, const MatchActors& actors) {
    AddMarker(rig, markers, CAM_POS::SHOW_GROUND_VIEW, {42, 17, -64});
    auto& dolly = markers.AddChild("Dolly").Add<DeliveryDolly>();
    dolly.camera = rig.node().Get<render::Camera>();
    dolly.closest = (kPitchAim - kBehindBowlersArm) * kDollyShare;
    AddMarker(rig, dolly.node(), CAM_POS::FAST_BOWLER_POS, kBehindBowlersArm);
    AddMarker(rig, dolly.node(), CAM_POS::SLOW_BOWLER_POS, kBehindBowlersArm);
    AddMarker(rig, markers, CAM_POS::BATS_MAN_ENTRY, {-8, 1.5f, -6});
    AddMarker(rig, markers, CAM_POS::TOSS, cast::kTossSpot + Vec3{-1.1f, 1.5f, -4.2f});

    std::vector<Ref<Node>> shots;
    shots.reserve(std::size(kShotCameras));
    for (const CamShotsData& view : kShotCameras) {
        shots.emplace_back(AddMarker(rig, markers, CAM_POS::FOR_SHOTS, view.OffsetForCamPos, view.CamPos));
    }
    rig.WestSideCam = {shots[ToInt(CAM_POS_2)]->SetTag(CameraManager::kSideCameraTag)};
    rig.EastSideCam = {shots[ToInt(CAM_POS_3)]->SetTag(CameraManager::kSideCameraTag)};
    rig.BowlerPitchCam = {shots[ToInt(CAM_POS_4)], shots[ToInt(CAM_POS_5)]};

    AddTarget(rig, markers, CAM_TARGET::PITCH, kPitchMarker);
    AddTarget(rig, markers, CAM_TARGET::TOSS_UMPIRE, cast::kTossSpot + kUp);
    AddTarget(rig, actors.ball->node(), CAM_TARGET::BALL);
    AddTarget(rig, actors.bowler->node(), CAM_TARGET::BOWLER, kUp);
    for (const Ref<BatsmanScript>& striker : {actors.playerStriker, actors.opponentStriker}) {
        AddTarget(rig, striker->node(), CAM_TARGET::BATSMAN, kUp);
        AddMarker(rig, striker->node(), CAM_POS::BATSMAN_OUT, {-1.9f, 1.1f, 5});
    }
}

void AddLessonView(CameraSystem2& rig, Node& markers, const MatchActors& actors) {
    auto& config = markers.Add<CamConfig>();
    config.FovForPitch = config.FovForBowler = config.FovForBall = config.FovForTut = kPitchViewFov;
    const Ref<Node> pitch = markers.AddChild("Lesson's aim", kPitchAim.WithY(0).WithZ(8.5f));
    config.TargetsToLookAt = {pitch, actors.bowler->node(), actors.ball->node(), pitch};

    auto& lessonRig = rig.node().Add<CamManager>();
    lessonRig.CameraPosForShots = markers.AddChild("Lesson's camera", kOverThePitch);
    lessonRig.Center = markers;
    lessonRig.Bowler = actors.bowler->node();
    lessonRig.Ball = actors.ball->node();
}

}  // namespace

CameraManager& AddMainCamera(Node& root, const MatchActors& actors) {
    render::Camera& camera = AddCamera(root, "Main Camera", -1);
    camera.nearClipPlane = 1;
    camera.SetEnabled(true);
    Node& node = camera.node().SetTag(render::Camera::kMainTag);
    node.Add<render::Interpolated>();
    node.Add<anim::ClipPlayer>();

    Node& markers = root.AddChild("Camera markers");
    markers.Add<CameraPlacementController>().DataFile = MakeViews();
    AddZone(markers, "Held view", tag::kCameraDeadZone, kHeldViewCentre, kHeldViewSize);
    AddZone(markers, "Infield", tag::kCameraBoundary, {}, kInfieldSize);

    auto& rig = node.Add<CameraSystem2>();
    rig.Center = markers;
    rig.Ball = actors.ball->node();
    rig.FOVForPitch = kBowlersThrowFov;
    AddMarkers(rig, markers, actors);
    AddLessonView(rig, markers, actors);

    auto& cameras = node.Add<CameraManager>();
    const auto [from, at, fov] = kFromBehindBatsman;
    cameras.PitchCameraPosition = from;
    cameras.PitchCameraAngles = Quat::LookRotation(at - from).EulerAngles();
    cameras.backViewClip = MakeCameraClip("BackView", {1.2f, {{from + Vec3{0, 8, 14}, at, fov}, kFromBehindBatsman}});
    return cameras;
}

}  // namespace wick::game::match_scene
