// The cameras that the director cuts to, and their moves. Lengths are in metres.

#include "core/game_enums.h"
#include "engine/animation/clip_player.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_system2.h"
#include "scenes/camera_moves.h"
#include "scenes/match_officials.h"
#include "scenes/match_scene_tuning.h"

namespace wick::game::match_scene {
namespace {

// A place by its bearing from the centre of the ground, in degrees clockwise from the keeper's end.
Vec3 Around(float bearing, float radius, float height) {
    return Quat::Euler(0, bearing, 0) * Vec3{0, height, radius};
}

// From the air, along the stands, and in over the outfield. `side` turns the whole flight.
std::vector<CameraMove> IntroMoves(float side) {
    const auto at = [side](float bearing, float radius, float height) {
        return Around(side + bearing, radius, height);
    };
    return {
        {4.5f, {{at(0, 235, 115), {0, 5, 0}, 42}, {at(16, 200, 92), {0, 5, 0}, 42}}},
        {3.5f, {{at(130, 62, 3), at(165, 100, 15), 42}, {at(146, 62, 4), at(183, 100, 15), 42}}},
        {3.5f, {{at(40, 72, 12), {0, 6, 0}, 46}, {at(34, 44, 5), {0, 4, 0}, 42}}},
    };
}

// Each ground is approached from a different side.
void RegisterIntroClips() {
    constexpr float kFirstSide = 200, kSideStep = 50;
    for (const eStadium stadium : AllValues<eStadium>()) {
        int number = 0;
        for (const CameraMove& move : IntroMoves(kFirstSide + kSideStep * static_cast<float>(stadium))) {
            const std::string name = fmt::format("{}_IntroCam1_{}", stadium, ++number);
            anim::Clip::Register(fmt::format("{}/{}/{}", CameraManager::kIntroFolder, stadium, name),
                                 [name, move] { return MakeCameraClip(name, move, kRigCameraName); });
        }
    }
}

// Places along somebody's walk: to his right, above the ground, and ahead of where he started.
struct Walk {
    Vec3 start;
    float yaw;

    Vec3 operator()(float right, float up, float ahead) const {
        return start + Quat::Euler(0, yaw, 0) * Vec3{right, up, ahead};
    }
};

std::vector<CameraMove> WalkInMoves() {
    const Walk pair{(tuning::kStrikerEntrance + tuning::kRunnerEntrance) / 2, tuning::kEntranceYaw};
    return {
        {3.2f, {{pair(1.5f, 0.8f, 8), pair(0, 1.15f, 0), 24}, {pair(2.2f, 0.9f, 11.5f), pair(0, 1.15f, 5), 27}}},
        {3, {{pair(0.6f, 1.2f, -0.5f), pair(0, 1.2f, 7), 32}, {pair(0.2f, 2.2f, 2.5f), pair(0, 1.3f, 12), 32}}},
    };
}

CameraMove WalkOffMove() {
    const Walk batsman{tuning::kStrikerExit, tuning::kExitYaw};
    return {3.2f,
            {{batsman(-1.4f, 1.1f, 5.6f), batsman(0, 1, 0), 28},
             {batsman(-1.9f, 1.1f, 8.2f), batsman(0, 1.05f, 3.2f), 28}}};
}

// Wide enough for both arms above his head, and aimed low enough that the call's banner, across the bottom quarter
// of the picture, covers no more than his shins.
CameraMove UmpireMove() {
    const Walk umpire{kUmpireSpot, 0};
    return {
        4, {{umpire(0.5f, 1.45f, 4.4f), umpire(0, 1.1f, 0), 38}, {umpire(0.2f, 1.45f, 4.1f), umpire(0, 1.12f, 0), 38}}};
}

render::Camera& AddCutaway(Node& parent, const std::string& name, const std::vector<CameraMove>& moves) {
    std::vector<anim::ClipRef> clips;
    clips.reserve(moves.size());
    for (const CameraMove& move : moves) {
        clips.push_back(MakeCameraClip(clips.empty() ? name : name + std::to_string(clips.size() + 1), move));
    }
    render::Camera& camera = AddCamera(parent, name, kCutawayDepth);
    clips.front()->Apply(camera.node(), 0);
    camera.node().Add<anim::ClipPlayer>(std::move(clips));
    return camera;
}

}  // namespace

void AddCutaways(Node& root, CameraManager& cameras) {
    Node& gallery = root.AddChild("Cutaways");
    RegisterIntroClips();
    cameras.EntireGroundViewCamera = AddCameraRig(gallery, CameraManager::kIntroRigName, {});
    cameras.EntireGroundViewCamera->nearClipPlane = 2;

    cameras.BatsmanEnteringCamera = AddCutaway(gallery, "EnteringCam", WalkInMoves());
    cameras.BatsmanExitCamera = AddCutaway(gallery, "ExitCam", {WalkOffMove()});
    cameras.UmpireDecisionCamera = AddCutaway(gallery, "UmpireCam", {UmpireMove()});
    cameras.node().Get<CameraSystem2>()->UmpireCam = cameras.UmpireDecisionCamera;

    const Vec3 striker = tuning::kStance + kUp;
    cameras.DissapointCamera =
        AddCutaway(gallery, "DissapointCam", {{3, {{{2, 1.4f, 4}, striker, 28}, {{2, 1.4f, 4.5f}, striker, 26}}}});
    cameras.BowlerReturnBackCamera =
        AddCutaway(gallery, "BowlerReturnBackCam",
                   {{3, {{{4, 1.6f, -24}, {0, 1.2f, -12}, 25}, {{4, 1.6f, -27}, {0, 1.2f, -18}, 25}}}});
    cameras.CheerGirlsCamera = AddCutaway(
        gallery, "CheerGirlsCam",
        {{3, {{Around(87, 78, 2.6f), Around(90, 87, 2.3f), 35}, {Around(92, 79, 2.6f), Around(90, 87, 2.3f), 35}}}});
}

}  // namespace wick::game::match_scene
