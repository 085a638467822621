#include "scenes/scene_list.h"

#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/marsh_mallow_manager.h"
#include "core/mode_handler.h"
#include "core/quality_check.h"
#include "core/scene_names.h"
#include "core/teams_handler.h"
#include "core/vk_permission_plugin.h"
#include "engine/render/camera.h"
#include "presentation/audio_manager.h"
#include "scenes/home_scene.h"
#include "scenes/match_scene.h"
#include "scenes/stadium_scene.h"

namespace wick::game {
namespace {

// The menus cover the whole window, but their music plays only while there is a main camera.
void AddBackdropCamera() {
    auto& camera = Node::Create("Main Camera").SetTag(render::Camera::kMainTag).Add<render::Camera>();
    camera.clearMode = render::ClearMode::SolidColor;
    camera.cullingMask = 0;
}

// Everything made here but the camera is kept for the rest of the run. The order matters twice: the game manager
// reads the data before the screens are created from it, and sounds and squads are loaded before its first frame.
void AssembleHomeScene() {
    AddBackdropCamera();
    Node::Create("AudioManager").Add<AudioManager>();

    Node& data = Node::Create("Data");
    data.Add<DataManager>();
    data.Add<ModeHandler>();
    data.Add<TeamsHandler>();

    Node& managers = Node::Create("GameManager");
    auto& game = managers.Add<GameManager>();
    AddInterface(game, managers.Add<GUIManager>());
}

}  // namespace

void RegisterScenes() {
    Scenes::Register("Boot", [] { Node::Create("Boot").Add<VKPermissionPlugin>(); });
    Scenes::Register("QualityCheck", [] { Node::Create("QualityCheck").Add<QualityCheck>(); });
    Scenes::Register(scene::kPermissions, [] { LayOutPermissionScreen(Node::Create("Permissions")); });
    Scenes::Register(scene::kHome, AssembleHomeScene);
    Scenes::Register(scene::kMainMenu, AddBackdropCamera);
    RegisterStadiumScenes();
    Scenes::Register(scene::kMatch, AssembleMatchScene);
}

}  // namespace wick::game
