/*
 * Ties a button to the carousel of promoted games. While enabled it listens to the games manager:
 * once the games are read it dresses the button and asks for the launch carousel, and after each
 * closing it renews the picture.
 */
#include "ads/more_games/demo_ui.h"

#include "ads/vk_more_game_manger.h"
#include "plugins/root/vk_plugins_manager.h"

namespace wick::game {

using MoreGames = VKMoreGameManger;

void DemoUI::Show() {
    // A click that comes before the manager is initialised does nothing.
    if (MoreGames::Instance()->bIsMoreGameInitilized()) MoreGames::Instance()->ShowMoreGames();
}

void DemoUI::OnCreate() {
    plugins::VKPluginsManager::Initialize();
    MoreGames::Initialize(MOREGAMES_ORIENTATION::LANDSCAPE);
}

void DemoUI::OnEnable() {
    MoreGames::OnInitilise().Add(this, &DemoUI::OnGamesRead);
    MoreGames::OnMoreGameClose().Add(this, &DemoUI::ChangeIcon);
}

void DemoUI::OnDisable() {
    MoreGames::OnInitilise().Remove(this);
    MoreGames::OnMoreGameClose().Remove(this);
}

void DemoUI::OnGamesRead() {
    if (!MoreGames::Instance()->bIsMoreGameInitilized()) return;
    ChangeIcon();
    MoreGames::Instance()->ShowMoreGamesOnLaunch();
}

void DemoUI::ChangeIcon() {
    buttonImage->sprite = MoreGames::Instance()->GetMoreGamePreviewImage();
}

}  // namespace wick::game
