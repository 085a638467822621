/*
 * Hands a TossSet five templates, each a name with a function that furnishes the node it is given:
 * umpire, two captains, coin and camera rig. AddTossSet builds none of them itself, so the
 * functions must carry what they need. The camera's two clips share the length of the toss between
 * them.
 */
#include "match/control/toss_set.h"
#include "presentation/camera_manager.h"
#include "presentation/material_checker.h"
#include "scenes/camera_moves.h"
#include "scenes/match_officials.h"
#include "screens/toss_coin.h"

namespace wick::game::match_scene {
namespace {

// Must stay below cast::kTossSeconds, because the flight clip gets what is left of it.
constexpr float kFirstShotSeconds = 1.9f;  // up to the flick of the thumb

Template CaptainTemplate(std::string name, cast::TossRole role, const cast::Outfit& outfit) {
    // Role and outfit are copied into the function, since the reference passed in may be gone by
    // the time a figure is built.
    return {std::move(name), [role, outfit](Node& node) {
                const cast::Extra captain = cast::MakeTossFigure(node, role, outfit);
                node.Add<SkinMaterialChecker>().playerRenderer = {captain.body, captain.face};
            }};
}

void BuildCoin(Node& node) {
    cast::MakeTossCoin(node);
    node.Add<Toss_Coin>();
}

// Round the three of them, then up with the coin and down again.
void BuildCamera(Node& container) {
    // Points are offsets from the toss spot, so moving kTossSpot carries both camera moves along.
    const auto from = [](float x, float y, float z) { return cast::kTossSpot + Vec3{x, y, z}; };
    const CameraMove approach{
        kFirstShotSeconds, {{from(5.5f, 1.1f, -5), from(0, 1.15f, 0), 30}, {from(4, 1.2f, -5), from(0, 1.15f, 0), 28}}};
    // The second point of each row climbs from 1.3 to 1.9 and then sinks to 1, following the coin.
    const CameraMove flight{cast::kTossSeconds - kFirstShotSeconds,
                            {{from(-1.6f, 1.2f, -4.4f), from(0, 1.3f, 0), 36},
                             {from(-1.4f, 1.1f, -4.4f), from(0, 1.9f, 0), 44},
                             {from(-1.2f, 1.3f, -4.3f), from(0, 1.1f, 0), 38},
                             {from(-1.1f, 1.5f, -4.2f), from(0, 1, 0), 35}}};
    render::Camera& camera = AddCameraRig(container, CameraManager::kTossRigName,
                                          {MakeCameraClip("Toss_Cam1_1", approach, kRigCameraName),
                                           MakeCameraClip("Toss_Cam1_2", flight, kRigCameraName)});

    // The players have not taken the field yet.
    camera.cullingMask &= ~(1u << kBatsmenLayer | 1u << kFieldersLayer);
}

}  // namespace

void AddTossSet(Node& controller, const MatchActors& actors, const cast::Outfit& umpireOutfit) {
    auto& set = controller.Add<TossSet>();
    set.umpire = {"Toss_Umpire",
                  [umpireOutfit](Node& node) { cast::MakeTossFigure(node, cast::TossRole::Umpire, umpireOutfit); }};
    set.playerCaptain = CaptainTemplate("Toss_Player_Captain", cast::TossRole::TossingCaptain, actors.playerOutfit);
    set.opponentCaptain =
        CaptainTemplate("Toss_Opponent_Captain", cast::TossRole::CallingCaptain, actors.opponentOutfit);
    set.coin = {"Toss_Coin", BuildCoin};
    set.cameraContainer = {"Camera_Toss_Container", BuildCamera};
}

}  // namespace wick::game::match_scene
