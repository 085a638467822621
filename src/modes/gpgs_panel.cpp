/*
 * Answers the buttons of the games service screen by playing the select sound and handing the work
 * to GPGSManager or to the menu navigation. Signing out goes straight to the main menu, whereas
 * the back button sets the game state and then returns to the previous menu state.
 */
#include "modes/gpgs_panel.h"

#include "core/game_states.h"
#include "core/navigation.h"
#include "menus/main.h"
#include "menus/ui_menu_controller.h"
#include "modes/gpgs_manager.h"
#include "presentation/audio_names.h"

namespace wick::game {

void GPGSPanel::OnAchievementBtnClick() {
    PlayUiSound(eSoundName::Select_sfx);
    GPGSManager::Instance()->ShowAchievementsUI();
}

void GPGSPanel::OnLeaderBoardBtnClick() {
    PlayUiSound(eSoundName::Select_sfx);
    GPGSManager::Instance()->ShowLeaderBoard();
}

void GPGSPanel::OnSignoutButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    GPGSManager::Instance()->Logout();
    PushScreen(MenuState::MAIN_MENU);
}

void GPGSPanel::OnGPGSBackButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    Main::MyUiMenuControl().ReturnToPreviousState();
}

}  // namespace wick::game
