/*
 * Exercises camera rigs and modes outside the usual flow of a match, mostly by calling their
 * update methods directly. The fixture stages a match and borrows its camera, ball and camera
 * manager; tests then place the ball or bowler, run a number of updates and measure where the
 * camera ends up and points. A few tests step the session or a bare engine instead, because their
 * components move with real frames.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/bowler_script.h"
#include "presentation/cam_manager.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_placement_controller.h"
#include "presentation/spare_camera_parts.h"
#include "support/engine/test_engine.h"
#include "support/staged_match.h"

namespace wick::test {
namespace {

using namespace game;
using enum CAMERA_TYPES;

Node& Place(Vec3 position) {
    return Node::Create("Place").SetPosition(position);
}

// No frame runs unless a test asks for one, so the main rig does not take the camera back.
class SpareCameras : public testing::Test {
protected:
    // Angle between the view direction and the line to the subject; 0 means that the subject is in
    // the centre of the view.
    float DegreesOff(const Node& subject) const {
        return Angle(camera.node().Forward(), subject.Position() - camera.node().Position());
    }

    // Sets the mode, then calls the state method it selected once per frame. The pointer is read
    // anew on each pass, so a state that switches to another is followed.
    void Hold(CAMERA_TYPES mode, int frames) {
        cameras.setCurrentCameraTypeTo(mode);
        while (frames-- > 0) std::invoke(cameras._currentState, cameras);
    }

    StagedMatch match;
    CameraManager& cameras = TheCameras();
    // Taken from the manager's own node, so it must be declared after cameras.
    render::Camera& camera = *cameras.node().Get<render::Camera>();
    Node& ball = TheBall().node();
};

TEST_F(SpareCameras, ViewsOfTheBallComeRoundToIt) {
    ball.SetPosition({40, 3, 20});
    for (const CAMERA_TYPES mode : {SMOOTH_LOOK_AT_BALL, JUST_LOOK_AT_BALL, SWITCH_TO_NEAREST_STADIUM_CAMERA}) {
        SCOPED_TRACE(NameOf(mode));
        // Turned away before each mode, so that no mode can profit from the aim of the last.
        camera.node().SetEuler({0, 270, 0});
        Hold(mode, 300);
        EXPECT_LT(DegreesOff(ball), 0.5f);
    }
    EXPECT_NEAR(camera.node().Position().y, 55, 0.01f);
    EXPECT_NEAR(camera.fieldOfView, 30, 0.5f);

    cameras.BallFollowCam = cameras.GetSideStadiumCamera();
    for (int frame = 0; frame < 60; ++frame) cameras.SmoothFollowBall();
    EXPECT_GT(camera.node().Position().x, 0) << "the side camera on the ball's side";
    EXPECT_LT(DegreesOff(ball), 0.5f);

    ball.SetEuler({0, 90, 0});
    for (int frame = 0; frame < 300; ++frame) cameras.smoothFollowBack();
    // Turned by 90 degrees, the ball faces along x. The camera settles 40 behind and 5 above it:
    // 40 - 40 = 0, 3 + 5 = 8, and z stays 20.
    EXPECT_LT(Distance(camera.node().Position(), {0, 8, 20}), 0.1f);
}

TEST_F(SpareCameras, SteadyViewIsNotGivenUpForAStadiumCamera) {
    // STEADY comes first; the other two requests must then leave it in force.
    for (const CAMERA_TYPES mode : {STEADY, WK_STUMPING_CAMERA, SWITCH_TO_NEAREST_STADIUM_CAMERA}) {
        Hold(mode, 1);
        EXPECT_EQ(cameras._currentState, &CameraManager::steady);
    }
}

TEST_F(SpareCameras, PitchViewSwitchesOnTheAccuracyCameraAndTheRunUpTracksIn) {
    cameras.ShotAccuracyCamera = Place({}).Add<render::Camera>();
    cameras.ShotAccuracyCamera->SetEnabled(false);
    Hold(SHOW_PITCH, 1);
    EXPECT_TRUE(cameras.ShotAccuracyCamera->IsEnabled());

    auto& track = Place({}).Add<MoveCamForBowler>();
    track.MainCam = camera;
    track.Bowler = {PosForBowler{Place({0, 5, -40}), Place({0, 5, -30}), 6, 25}, PosForBowler{}};
    TheBowler().bowlerType = eBowlingStyle::MEDIUM_FAST;
    track.SetCamForBowler();
    Hold(FOLLOW_BOWLER, kFramesPerSecond);
    // One second at speed 6 from -40 gives -34, short of the end at -30. The first entry is used
    // for this bowling style, so the style is set before SetCamForBowler.
    EXPECT_NEAR(camera.node().Position().z, -34, 0.01f);
    EXPECT_EQ(camera.fieldOfView, 25);
}

TEST_F(SpareCameras, EarlierRigKeepsTheBowlersSizeAndThenFollowsTheShot) {
    CamManager& rig = *CamManager::Instance();
    Node& bowler = TheBowler().node().SetPosition({0, 0, -30});
    // Limits far beyond the distances used here, so neither one interrupts the following.
    rig.DistAfterWhichYouWantToZoom = rig.DistToStopCamFollowingBowler = 100;
    camera.node().SetPosition({0, 0, -50});
    rig.ShowPitch();
    const float before = camera.fieldOfView;
    bowler.SetPosition({0, 0, -10});
    rig.FollowBowler();
    // The bowler goes from 20 to 40 units away; at twice the distance, half the field of view
    // keeps his size about the same.
    EXPECT_NEAR(camera.fieldOfView, before / 2, 0.1f);

    ball.SetPosition({30, 10, 40});
    for (int frame = 0; frame < 300; ++frame) rig.FollowCamera();
    EXPECT_LT(DegreesOff(ball), 0.5f);

    CameraPlacementController& placement = *CameraPlacementController::Instance();
    // The ball at x 30, z 40 is 50 from the middle along the ground, so a limit of 51 does not
    // switch and one of 49 does.
    for (const float switchesFrom : {51.0f, 49.0f}) {
        placement.DataFile.DistAtWhichCameraToSwitchToMe = switchesFrom;
        placement.ActivateCamera();
        EXPECT_EQ(placement.ActivateNewCamSystem, switchesFrom < 50);
    }
}

TEST_F(SpareCameras, SwingRoundTheGroundSlowsToAStopAfterFifteenSeconds) {
    TheMatch().setCurrentInGameStateTo(INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW);
    auto& pivot = Place({}).Add<StadiumCam>();
    pivot.CamMov = pivot.node().AddChild("Camera", {0, 20, -90});
    pivot.Target = Place({});
    pivot.SpeedOfRot = 2;
    pivot.SpeedOfMov = 1;
    match.session.Step(20 * kFramesPerSecond);
    // Fifteen seconds at 2 degrees each make 30, and the slowing down adds about 2 more.
    EXPECT_NEAR(pivot.node().Euler().y, 15 * 2 + 2, 0.2f);
    EXPECT_EQ(pivot.SpeedOfMov, 0);
}

TEST_F(SpareCameras, BackViewFliesInAndPlayGoesOn) {
    // Set before the pitch view is requested, since that request starts the fly-in clip.
    TheGame().isBackview = true;
    cameras.setCurrentCameraTypeTo(SHOW_PITCH);
    EXPECT_TRUE(cameras.IsMainClipPlaying());
    match.session.Step(kFramesPerSecond);
    EXPECT_GT(camera.node().Position().z, 10) << "behind the batsman's wicket";
    EXPECT_LT(camera.node().Forward().z, 0);

    match.Bowl().HitFour().Finish();
    EXPECT_EQ(TheMatch().CurrentMatchRuns, 4);
}

TEST(SpareCameraParts, AimLeavesTheBowlerForThePitchWithADollyAlongside) {
    TestEngine engine;
    Node& bowler = Place({0, 0, -10});
    auto& aim = bowler.AddChild("Aim").SetActive(false).Add<CameraTrasitionFromBowlerToPitch>();
    aim.pitchCenter = Place({});
    aim.Speed = 6;
    Node& dolly = Place({7, 2, 0});
    dolly.Add<MoveWithBowler>().Target = aim.node();

    aim.node().SetActive(true);
    // The aim is a child of the bowler, yet must not be dragged along when he moves. At speed 6,
    // three seconds are ample for the 10 units to the pitch.
    bowler.SetPosition({50, 0, 0});
    engine.StepSeconds(3);
    EXPECT_LE(aim.node().Position().Length(), 0.25f);
    // The dolly copies only z and keeps its own x and height.
    EXPECT_EQ(dolly.Position(), (Vec3{7, 2, aim.node().Position().z}));

    aim.ResetForBowler(bowler);
    EXPECT_EQ(aim.node().Position(), bowler.Position());
}

TEST(SpareCameraParts, CameraGoesOffWithItsClip) {
    TestEngine engine;
    Node& node = Place({});
    const auto& camera = node.Add<render::Camera>();
    node.Add<anim::ClipPlayer>(std::vector{anim::Clip::Make("Move", 1)}).Play();
    node.Add<CameraturnOff>();
    // The clip lasts one second: at 0.9 the camera is still on, at 1.1 it is off.
    engine.StepSeconds(0.9f);
    EXPECT_TRUE(camera.IsEnabled());
    engine.StepSeconds(0.2f);
    EXPECT_FALSE(camera.IsEnabled());
}

}  // namespace
}  // namespace wick::test
