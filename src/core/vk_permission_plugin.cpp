/*
 * Boots the game behind a native image. OnCreate shows the image and starts the plug-ins, the
 * first unpaused notice starts a routine, and that routine waits for the game variables before it
 * loads the next scene.
 */
#include "core/vk_permission_plugin.h"

#include "ads/vk_more_game_manger.h"
#include "plugins/plugins.h"

namespace wick::game {
namespace {

constexpr char kBootImage[] = "native_bg_image.jpg";
constexpr float kPollSeconds = 0.1f;
constexpr int kQualitySceneIndex = 1;

}  // namespace

void VKPermissionPlugin::OnCreate() {
    plugins::NativeBGImageManager::InitializeImage(kBootImage);
    plugins::NativeBGImageManager::ShowImage(kBootImage);
    plugins::VKPluginsManager::Initialize();
}

// The first notice comes right after creation. Coming back to the foreground must not start everything again.
void VKPermissionPlugin::OnPause(bool paused) {
    // A paused notice leaves started_ alone. The first unpaused one finds false and starts the
    // game; later ones find true and do nothing.
    if (!paused && !std::exchange(started_, true)) StartGame();
}

void VKPermissionPlugin::StartGame() {
    plugins::VKPluginsLogs::Log("VKPermissionPlugin.StartGame");
    StartRoutine(InitializeGameVariable());
}

Routine VKPermissionPlugin::InitializeGameVariable() {
    plugins::VKPluginsLogs::Log("VKPermissionPlugin StartGame");
    // The Ref is tested first, so a notice that comes after this component has gone sets nothing.
    const auto onReady = [self = Ref(this)] {
        if (self) self->variablesReady_ = true;
    };
    plugins::GameBalancingPlugin::Initialize(Application::SystemLanguage(), false, onReady, false);
    while (!variablesReady_) co_await RealSeconds(kPollSeconds);

    // These start only after onReady has run, and the scene change comes last because it ends the
    // boot scene's work.
    plugins::VK_GOWManager::Instance().Initialize();
    VKMoreGameManger::Initialize(MOREGAMES_ORIENTATION::LANDSCAPE);
    Scenes::Load(kQualitySceneIndex);
}

}  // namespace wick::game
