#include <gtest/gtest.h>

#include <set>

#include "core/game_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/fielding/fielder.h"
#include "modes/stadium_data.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_system2.h"
#include "presentation/drawn_ball.h"
#include "presentation/framing.h"
#include "support/staged_match.h"

namespace wick::test {
namespace {

using namespace game;

const render::Camera& MainCamera() {
    return *TheCameras().node().Get<render::Camera>();
}

bool Shows(const render::Camera& camera, Vec3 point) {
    const Vec3 seen = camera.WorldToViewportPoint(point);
    return camera.IsEnabled() && seen.z > 0 && Rect{0, 0, 1, 1}.Contains({seen.x, seen.y});
}

// As a share of the picture's height.
float DownThePicture(const render::Camera& camera, Vec3 point) {
    return 1 - camera.WorldToViewportPoint(point).y;
}

// Where a player of `height` metres stands in the main camera's picture, down from its top.
struct Framed {
    float head = 0, feet = 0;

    void Take(const Node& player, float height) {
        feet = DownThePicture(MainCamera(), player.Position());
        head = DownThePicture(MainCamera(), player.Position() + height * kUp);
    }
};

// Bowls enough balls for a fast bowler and a spinner to have bowled, and checks after each that the player last framed
// had his head in the picture and his feet above `lowestFeet`.
void ExpectWholeForFastAndSpin(StagedMatch& match, const Framed& framed, float lowestFeet) {
    std::set<bool> spinners;
    for (int ball = 0; ball < 7; ++ball) {
        SCOPED_TRACE(ball);
        match.Bowl();
        spinners.insert(TheBowler().IsSpinner());
        EXPECT_GT(framed.head, 0);
        EXPECT_LT(framed.feet, lowestFeet);
        match.Finish();
    }
    EXPECT_EQ(spinners.size(), 2u);
}

// The kept tangent of a lens must be the one that a change of lens, or a lens changed back, would give afresh.
TEST(Cameras, KeptLensFramesAsTheLensWorkedOutAfresh) {
    HalfLensTangent lens;
    for (const float fov : {30.0f, 30.0f, 45.0f, 12.5f, 30.0f, -0.0f, 0.0f}) {
        SCOPED_TRACE(fov);
        const float kept = FovForSameFrameOfTangent(lens.Of(fov), 40, 65);
        EXPECT_TRUE(BitIdentical(kept, FovForSameFrame(fov, 40, 65)));
    }
}

TEST(Cameras, BallInPlayStaysInThePicture) {
    constexpr int kFramesForACut = 1;
    for (const ePlayMode mode : {ePlayMode::BAT_ONLY, ePlayMode::BOWL_ONLY}) {
        TestMatch match({.plan = {.mode = mode}});
        int lostFor = 0, longest = 0, followed = 0;
        match.session.stepped.Add(&longest, [&] {
            const BallScript& ball = TheBall();
            const bool isInPlay = TheMatch().currentState == INGAME_STATES::READY_TO_PLAY && ball.IsVisible() &&
                                  !ball.isBallPassToFielder && !ball.isHitToBoundaryLine && !ball.ishitToStump;
            lostFor = isInPlay && !Shows(MainCamera(), ball.Position()) ? lostFor + 1 : 0;
            longest = std::max(longest, lostFor);
            followed += TheCameras().cameraType == CAMERA_TYPES::SMOOTH_FOLLOW_BALL;
        });
        match.PlayUntil([] { return TheMatch().MatchEnd; });
        match.session.stepped.Remove(&longest);

        EXPECT_GT(followed, 0);
        EXPECT_LE(longest, kFramesForACut);
    }
}

TEST(Cameras, DrawnBallFliesIntoTheHandWithoutABlinkOrAJump) {
    StagedMatch match;
    match.Bowl().Loft(OnGround(TheMatch().Fielders.front()->node().Position()), 3);
    match.session.Step(kFramesPerSecond);
    const Node& drawn = FindShared<DrawnBall>()->node();
    const auto stepSmoothly = [&] {
        const Vec3 before = drawn.Position();
        match.session.Step();
        EXPECT_TRUE(drawn.Get<render::MeshRenderer>()->IsEnabled());
        EXPECT_LT(Distance(before, drawn.Position()), 1.2f);
    };
    for (int frame = 0; frame < 3 * kFramesPerSecond && TheBall().IsVisible(); ++frame) stepSmoothly();
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) stepSmoothly();

    EXPECT_TRUE(std::ranges::any_of(TheMatch().Fielders, [&](const Ref<Fielder>& fielder) {
        return Distance(fielder->DummyballPosition->Position(), drawn.Position()) < 0.1f;
    }));
}

TEST(Cameras, ShotThatCrossesIntoTheNearHalfFarOutIsStillFollowed) {
    StagedMatch match;
    match.Bowl().Loft({-95, 0, -6}, 4);
    match.Wait([] { return TheBall().isHitToBoundaryLine; });
    EXPECT_TRUE(Shows(MainCamera(), TheBall().Position()));
}

TEST(Cameras, CutFromTheUmpireLandsOnThePitchInTheSameFrame) {
    StagedMatch match;
    match.Bowl().HitSix();
    match.Wait([] { return TheCameras().cameraType == CAMERA_TYPES::SHOW_UMPIRE_DECISION; });
    EXPECT_TRUE(TheCameras().UmpireDecisionCamera->IsEnabled());

    match.Wait([] { return TheCameras().cameraType == CAMERA_TYPES::SHOW_PITCH; });
    EXPECT_FALSE(TheCameras().UmpireDecisionCamera->IsEnabled());
    EXPECT_TRUE(Shows(MainCamera(), TheStriker().node().Position()));
}

// The stumping view leaves the camera as it is, and the view of a fielder with the ball only turns to face him.
TEST(Cameras, StumpingViewHoldsAndAFieldersViewTurnsTheCameraWithoutZooming) {
    StagedMatch match;
    Node& camera = TheCameras().node();
    const auto stepAfter = [&](CAMERA_TYPES mode) {
        const Vec3 position = camera.Position(), forward = camera.Forward();
        const float lens = MainCamera().fieldOfView;
        match.session.Step(2 * kFramesPerSecond);
        EXPECT_EQ(TheCameras().cameraType, mode);
        EXPECT_EQ(camera.Position(), position);
        EXPECT_EQ(MainCamera().fieldOfView, lens);
        return forward;
    };

    TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::WK_STUMPING_CAMERA);
    EXPECT_GT(Dot(stepAfter(CAMERA_TYPES::WK_STUMPING_CAMERA), camera.Forward()), 0.999999f);

    Node& fielder = TheMatch().Fielders.front()->node();
    TheCameras().SetCameraSmoothLookAtTarget(fielder);
    stepAfter(CAMERA_TYPES::SMOOTH_LOOKAT_TARGET);
    EXPECT_GT(Dot(camera.Forward(), (fielder.Position() - camera.Position()).Normalized()), 0.999999f);
}

// The close view before the ball and the zoom of the run-up only face their marker, and the picture of the delivery
// still has the batsman in its top half, head and all, for a fast bowler and for a spinner.
TEST(Cameras, ViewsFromBehindTheBowlersArmFaceTheirMarkerAndShowTheBatsmanHigh) {
    constexpr float kBatsmanHeight = 1.8f;  // metres
    StagedMatch match;
    const CameraSystem2& rig = *CameraSystem2::Instance();
    const Node& camera = TheCameras().node();
    const Ref<Node> marker = rig.TargetOf(CAM_TARGET::PITCH);
    Framed striker;  // when the zoom last aimed
    match.session.stepped.Add(&striker, [&] {
        const CAMERA_TYPES mode = TheCameras().cameraType;
        if (mode != CAMERA_TYPES::SHOW_PITCH && !(mode == CAMERA_TYPES::FOLLOW_BOWLER && rig.FoolowBowl)) return;
        EXPECT_GT(Dot(camera.Forward(), (marker->Position() - camera.Position()).Normalized()), 0.999999f)
            << NameOf(mode);
        striker.Take(TheStriker().node(), kBatsmanHeight);
    });
    ExpectWholeForFastAndSpin(match, striker, 0.5f);
    match.session.stepped.Remove(&striker);
}

// The run-up opens with the bowler whole at his mark, above the score bar along the bottom of the picture, whether he
// bowls fast or spins.
TEST(Cameras, RunUpOpensOnTheWholeBowler) {
    constexpr float kBowlerHeight = 1.8f;       // metres
    constexpr float kAboveTheScoreBar = 0.88f;  // of the picture's height, down from the top
    StagedMatch match;
    int steps = 0;  // of the run-up
    Framed bowler;  // once the rig has placed the camera for it
    match.session.stepped.Add(&bowler, [&] {
        if (TheCameras().cameraType != CAMERA_TYPES::FOLLOW_BOWLER) return void(steps = 0);
        if (++steps == 2) bowler.Take(TheBowler().node(), kBowlerHeight);
    });
    ExpectWholeForFastAndSpin(match, bowler, kAboveTheScoreBar);
    match.session.stepped.Remove(&bowler);
}

// After a six that a side camera followed, a shot square, one straight back to the bowler and one that crosses into the
// near half far out are each followed without it.
TEST(Cameras, TheCameraThatEndedTheLastShotHasNoPartInTheNext) {
    const struct {
        const char* shot;
        std::function<void(StagedMatch&)> play;
    } cases[] = {
        {"square",
         [](StagedMatch& match) {
             match.Hit({-20, 3, 2});
         }},
        {"back to the bowler",
         [](StagedMatch& match) {
             match.Hit({0, 1, -12});
         }},
        {"into the near half",
         [](StagedMatch& match) {
             match.Loft({-95, 0, -6}, 4);
         }},
    };
    for (const auto& [shot, play] : cases) {
        SCOPED_TRACE(shot);
        StagedMatch match;
        const CameraSystem2& rig = *CameraSystem2::Instance();
        const auto isAtASideCamera = [&] {
            const auto isHere = [](const Ref<Node>& side) {
                return side->Position() == TheCameras().node().Position();
            };
            return std::ranges::any_of(rig.EastSideCam, isHere) || std::ranges::any_of(rig.WestSideCam, isHere);
        };
        match.Bowl().Loft({-10, 0, -95}, 4);
        match.Wait([] { return TheBall().isHitToBoundaryLine; });
        ASSERT_TRUE(isAtASideCamera());
        match.Finish();

        play(match.Bowl());
        int followed = 0;
        for (int frame = 0; frame < 5 * kFramesPerSecond && !TheBall().isHitToBoundaryLine; ++frame) {
            match.session.Step();
            const CAMERA_TYPES mode = TheCameras().cameraType;
            if (mode != CAMERA_TYPES::SMOOTH_FOLLOW_BALL && mode != CAMERA_TYPES::JUST_LOOK_AT_BALL) continue;
            ++followed;
            EXPECT_FALSE(isAtASideCamera()) << "frame " << frame;
        }
        EXPECT_GE(followed, 5);
    }
}

// The last clip of the flight fades into its own last view, which then holds until the player goes on; a count that
// promises more clips than were packed flies those that were.
TEST(Cameras, FlightRoundTheGroundHoldsItsLastViewWhateverCountTheDataGives) {
    StagedMatch match;
    for (const int count : {0, 1, 3, 99}) {
        SCOPED_TRACE(count);
        for (StadiumInfo& ground : TheGame().StadiumData->data.StadiumCollection) ground.m_IntroCamCount = count;
        TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_ENTIRE_GROUND_VIEW);
        const render::Camera& flying = *TheCameras().EntireGroundViewCamera;
        const anim::ClipPlayer& flight = *flying.node().Parent()->Get<anim::ClipPlayer>();

        bool wasCaughtForFade = false;
        match.Wait([&] { return wasCaughtForFade |= bool(flying.targetTexture), !flight.IsPlaying(); });
        const Vec3 lastPlace = flying.node().Position();
        match.session.Step(kFramesPerSecond);
        EXPECT_EQ(wasCaughtForFade, count > 0);
        EXPECT_FALSE(flying.targetTexture);
        EXPECT_EQ(flying.IsEnabled(), count > 0);
        EXPECT_EQ(flying.node().Position(), lastPlace);
    }
}

// The walk-in has a camera of its own and leaves the field map and the running view as they were: after a first
// innings whose last ball went through to the keeper, the map is still up as the second innings walks in.
TEST(Cameras, WalkInOfTheSecondInningsLeavesTheInsetsAsTheLastBallLeftThem) {
    StagedMatch match(ePlayMode::BAT_AND_BOWL);
    TheMatch().TotalOversToPlay = 1;
    for (int ball = 0; ball < 12 && !TheMatch().firstinningcomplete; ++ball)
        match.Bowl().BeatTheBat(Line::OutsideOff).Finish();
    ASSERT_TRUE(TheMatch().firstinningcomplete);
    const CameraManager& cameras = TheCameras();
    const bool fieldMap = cameras.FieldViewCamera->IsEnabled(), running = cameras.BatsManRunningCamera->IsEnabled();
    ASSERT_TRUE(fieldMap);

    match.PlayUntil([] { return TheCameras().cameraType == CAMERA_TYPES::BATSMAN_ENTRING_GROUND_CAMERA; });
    EXPECT_TRUE(cameras.BatsmanEnteringCamera->IsEnabled());
    EXPECT_EQ(cameras.FieldViewCamera->IsEnabled(), fieldMap);
    EXPECT_EQ(cameras.BatsManRunningCamera->IsEnabled(), running);
}

}  // namespace
}  // namespace wick::test
