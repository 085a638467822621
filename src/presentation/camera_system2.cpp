/*
 * On each fixed step this takes the mode from CameraManager, switches between the rig's own camera
 * and the umpire's, and lets the mode's method set position, aim and lens. Scene markers say where
 * to stand and what to look at, and the view data held by CameraPlacementController adds offsets
 * and lenses. The modes hand state to one another: ShowPitch prepares the lens and the flag that
 * FollowBowler uses, and clears the bearing that FollowBall measures. FollowBall picks its marker
 * by the bearing left from an earlier step, so a change of camera trails the ball by a step.
 */
#include "presentation/camera_system2.h"

#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "match/delivery/bowler_script.h"
#include "match/roles.h"
#include "presentation/cam_manager.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_placement_controller.h"

namespace wick::game {
namespace {

constexpr int kStartUpScene = 1;

constexpr float kTurnRate = 4;  // of the way to the fielder who has the ball, a second

// From the centre of the ground, in metres.
constexpr float kShotCameraFrom = 5;
constexpr float kSideCameraFrom = 45;
// About 17 degrees to either side of the line through Center.
constexpr float kStraightBand = 0.3f;  // the sine of the widest hit that counts as straight

const CamSo& Views() {
    return CameraPlacementController::Instance()->DataFile;
}

const BowlerCamConfig& ForThisBowler(const BowlerCamPair& views) {
    return TheBowler().IsSpinner() ? views.Slow : views.Fast;
}

// Points into the shared view data, so it must not be kept past a change to that list. The first
// view for the position wins, and a position without one gives null.
const CamShotsData* ShotViewOf(const PossitionType& marker) {
    const std::vector<CamShotsData>& views = Views().ShotsCamData;
    const auto view = std::ranges::find(views, marker.ShotPos, &CamShotsData::CamPos);
    return view == views.end() ? nullptr : &*view;
}

// A node that carries no PossitionType gives null too, so the caller has one test for both cases.
const CamShotsData* ShotViewOf(const Node& marker) {
    const Ref<PossitionType> kind = marker.Get<PossitionType>();
    return kind ? ShotViewOf(*kind) : nullptr;
}

}  // namespace

Ref<CameraSystem2> CameraSystem2::Instance() {
    return FindShared<CameraSystem2>();
}

void CameraSystem2::OnCreate() {
    MyCam = node().Get<render::Camera>();
    // Clearing the flag leaves the lens where the zoom had brought it, until a mode sets it again.
    StopCamZoomEvent.Add(this, [this] { bPlayZoomIn = false; });
}

void CameraSystem2::OnFirstFrame() {
    if (!GameManager::SharedInstance()) Scenes::Load(kStartUpScene);
}

// Each striker carries markers of his own, and only one of them is in play.
Ref<Node> CameraSystem2::MarkerOf(CAM_POS kind) const {
    // A marker under a switched-off parent does not count. If two of a kind are active, the
    // earlier in the list is taken.
    for (const Ref<PossitionType>& marker : CamPos) {
        if (marker->CamPos == kind && marker->node().IsActiveInHierarchy()) return marker->node();
    }
    return nullptr;
}

Ref<Node> CameraSystem2::TargetOf(CAM_TARGET kind) const {
    for (const Ref<TargetType>& marker : Targets) {
        if (marker->TypeOfTarget == kind && marker->node().IsActiveInHierarchy()) return marker->node();
    }
    return nullptr;
}

// Unlike MarkerOf, this does not ask whether the marker is active. A failed search is not
// remembered and runs again at the next call.
Ref<Node> CameraSystem2::FrontShotMarker() {
    if (frontShotMarker) return frontShotMarker;
    for (const Ref<PossitionType>& marker : CamPos) {
        if (marker->CamPos == CAM_POS::FOR_SHOTS && marker->ShotPos == SHOTS_CAMERA_POS::CAM_POS_1)
            return frontShotMarker = marker->node();
    }
    return nullptr;
}

void CameraSystem2::OnFixedStep() {
    using enum CAMERA_TYPES;
    cameraState = TheCameras().cameraType;
    // Has to come before the switch, since the views below read the markers' positions.
    if (!std::exchange(shotMarkersPlaced, true)) PlaceShotMarkers();
    SelectCamera();

    switch (cameraState) {
        case SHOW_ENTIRE_GROUND_VIEW: ShowFixedView(Views().groundView); break;
        case TOSS_CAMERA: ShowFixedView(Views().toss); break;
        case BATSMAN_ENTRING_GROUND_CAMERA: ShowFixedView(Views().walkIn); break;
        case EXIT_GROUND_CAMERA: ShowFixedView(Views().walkOff); break;
        case SHOW_PITCH: ShowPitch(); break;
        case FOLLOW_BOWLER: FollowBowler(); break;
        case SMOOTH_LOOKAT_TARGET: TurnTowardsTarget(); break;
        case SMOOTH_LOOK_AT_BALL:
        case SMOOTH_FOLLOW_BALL:
        case JUST_LOOK_AT_BALL:
            if (ThrownByBowler)
                ShowBowlersThrow();
            else
                FollowBall();
            break;
        // Modes without a case, STEADY among them, leave the camera standing as the last one set
        // it.
        default: break;
    }
    // Comes after the mode's own method, so that the zoom's lens and aim are the ones that last.
    if (bPlayZoomIn) ZoomIn();
}

void CameraSystem2::PlaceShotMarkers() {
    for (const Ref<PossitionType>& marker : CamPos) {
        if (marker->CamPos != CAM_POS::FOR_SHOTS) continue;
        // OffsetForCamPos serves here as the whole position and is not added to the marker's. A
        // marker without a view stays where the scene put it.
        if (const CamShotsData* view = ShotViewOf(*marker)) marker->node().SetPosition(view->OffsetForCamPos);
    }
}

void CameraSystem2::SelectCamera() {
    const bool showsUmpire = cameraState == CAMERA_TYPES::SHOW_UMPIRE_DECISION;
    MyCam->SetEnabled(!showsUmpire);
    // STEADY leaves the umpire's camera as the mode before it had it.
    if (cameraState != CAMERA_TYPES::STEADY) UmpireCam->SetEnabled(showsUmpire);
}

// Changes nothing unless both the marker and the target are in play, so the previous picture stays
// whole. The offset is added along the world's axes, however the marker is turned.
void CameraSystem2::ShowFixedView(const CameraConfig& view) {
    const Ref<Node> marker = MarkerOf(view.CameraPos);
    const Ref<Node> target = TargetOf(view.TargetForCam);
    if (!marker || !target) return;
    node().SetPosition(marker->Position() + view.OffsetForCamPos).LookAt(target->Position());
    MyCam->fieldOfView = view.FovToStart;
}

void CameraSystem2::ShowPitch() {
    ThrownByBowler = OncePerThrow = false;
    // Each shot starts afresh with the front camera. The camera and the bearing that ended the last one would show
    // the first moments of the next from there, all of one that stays near the pitch, and one that crosses into the
    // near half far out from a side camera or from nowhere.
    BallIsUpOrDown = BallIsLeftOrRight = 0;
    Cur_CamPos = tempPos = FrontShotMarker();
    // During the tutorial the camera is left alone, but the shot state above has been reset by
    // then.
    if (CamManager::Instance()->ShowingTut) return;

    const BowlerCamConfig& view = ForThisBowler(Views().pitchView);
    ShowFixedView({view.BowlerCam, view.Start_FOV, view.TargetForCam, view.OffsetForCamPos});
    // FollowBowler eases FovAngle on from whatever it holds, so its opening lens has to be put in
    // here.
    FovAngle = ForThisBowler(Views().followBowler).Start_FOV;
    FoolowBowl = true;
}

void CameraSystem2::FollowBowler() {
    const BowlerCamConfig& view = ForThisBowler(Views().followBowler);
    // Once the ball-following camera is active, the position, target and distance from the last
    // step before it are kept.
    if (!CamManager::Instance()->ActivateBallFollowinCamera) {
        node().SetPosition(MarkerOf(view.BowlerCam)->Position() + view.OffsetForCamPos);
        TargetToLook = TargetOf(view.TargetForCam);
        DistOfBowlerAndCam = Distance(node().Position(), TargetToLook->Position());
    }
    // Latches: when the distance reaches the limit, aim and lens stop, and they stay stopped if it
    // shrinks again. In this class only ShowPitch sets the flag back.
    if (DistOfBowlerAndCam >= view.StopCameraFollowingDist) FoolowBowl = false;
    if (!FoolowBowl || !TargetToLook) return;

    // Covers a share of what is left, so the zoom slows as it nears End_FOV. From 30 to 20 at a
    // rate of 1, a step of 0.02 s takes off 0.2 degrees at first, then less.
    MyCam->fieldOfView = FovAngle = Lerp(FovAngle, view.End_FOV, view.RateAtWhichFOVMove * kFixedStep);
    node().LookAt(TargetToLook->Position());
}

void CameraSystem2::ShowBowlersThrow() {
    // One camera is drawn for the throw and kept until ShowPitch clears OncePerThrow; drawing on
    // each step would make the picture jump about.
    if (!std::exchange(OncePerThrow, true)) Cur_CamPos = Random::Cosmetic().Pick(BowlerPitchCam);
    node().SetPosition(Cur_CamPos->Position()).LookAt(TargetOf(CAM_TARGET::PITCH)->Position());
    MyCam->fieldOfView = FOVForPitch;
}

// The front camera takes every shot, except that one hit straight at it is handed to a side camera.
void CameraSystem2::ChooseShotMarker() {
    const float fromCentre = OnGround(Ball->Position() - Center->Position()).Length();
    const bool isDownTheGround = BallIsUpOrDown < 0;
    // Exactly 0 is what ShowPitch leaves before any bearing is measured, so it does not count as
    // straight.
    const bool isStraight = BallIsLeftOrRight != 0 && std::abs(BallIsLeftOrRight) < kStraightBand;

    // The order of the tests matters. A ball with a bearing of -0.98 forward and 0.2 right leaves
    // Cur_CamPos alone up to 45 m and only readies a side camera in tempPos; past 45 m that camera
    // takes over, and tempPos is no longer redrawn. A wider hit gets the front camera from 5 m on,
    // and puts it in tempPos as well, so nothing changes at 45 m.
    if (isDownTheGround && fromCentre > kSideCameraFrom) {
        Cur_CamPos = tempPos;
    } else if (isDownTheGround && isStraight) {
        // Drawn again on each step within range, so the last draw is the one that counts.
        tempPos = Random::Cosmetic().Pick(BallIsLeftOrRight > 0 ? WestSideCam : EastSideCam);
    } else if (fromCentre > kShotCameraFrom) {
        Cur_CamPos = FrontShotMarker();
        if (isDownTheGround) tempPos = Cur_CamPos;
    }
}

void CameraSystem2::FollowBall() {
    ChooseShotMarker();
    const CamShotsData* view = Cur_CamPos ? ShotViewOf(*Cur_CamPos) : nullptr;
    const Ref<Node> target = view ? TargetOf(view->TargetForCam) : nullptr;
    // Without a marker, view or target the camera and the bearing both stay as they were.
    if (!target) return;

    const Vec3 from = Cur_CamPos->Position();
    const Vec3 to = target->Position();
    node().SetPosition(from).LookAt(to);
    // The bearing is measured only when the view looks at the ball; another target would mislead
    // ChooseShotMarker.
    if (view->TargetForCam == CAM_TARGET::BALL) {
        const Vec3 bearing = (to - Center->Position()).Normalized();
        BallIsUpOrDown = Dot(bearing, Center->Forward());
        BallIsLeftOrRight = Dot(bearing, Center->Right());
    }

    // FovAngle is the lens wanted. The camera's present lens goes into StepShotZoom with it rather
    // than being set to it outright.
    FovAngle = FovForSameFrameOfTangent(shotLens.Of(view->FOV), Distance(from, Center->Position()), Distance(from, to));
    // A wanted 40 degrees becomes 30.
    if (StartAdjusting) FovAngle *= 0.75f;
    MyCam->fieldOfView =
        StepShotZoom(MyCam->fieldOfView, FovAngle, Dot(to.Normalized(), from.Normalized()), kFixedStep);
}

// Only turns: the lens stays as the ball left it.
void CameraSystem2::TurnTowardsTarget() {
    if (!TargetToLookCam) return;
    const Quat facing = Quat::LookRotation(TargetToLookCam->Position() - node().Position());
    node().SetRotation(Slerp(node().Rotation(), facing, kTurnRate * kFixedStep));
}

void CameraSystem2::ZoomIn() {
    if (!TargetToLookCam) return;
    // Starts from FovAngle, not from the camera's lens. In a mode that rewrites FovAngle on each
    // step the zoom gains a single step on it; elsewhere it builds up towards testFOV.
    MyCam->fieldOfView = FovAngle = Lerp(FovAngle, testFOV, testZoom * kFixedStep);
    node().LookAt(Lerp(Vec3{}, TargetToLookCam->Position(), testLookAtTime * kFixedStep));
}

}  // namespace wick::game
