/*
 * Answers the items of the pause menu and leaves the stacking of pop-ups to PopUpManager. Resume
 * closes the top pop-up, whereas Help, Scoreboard and Store push a screen, and Main Menu asks
 * first. The menu created last is kept in per-run state, which instance() reads, so it has to be
 * created before others can reach it.
 */
#include "menus/pause_menu.h"

#include "core/game_manager.h"
#include "core/navigation.h"
#include "menus/main.h"
#include "menus/options.h"
#include "menus/pop_up_manager.h"
#include "menus/toggle_handler.h"
#include "menus/utility.h"
#include "screens/bats_man_hand_tutorial.h"

namespace wick::game {
namespace {

struct Latest {
    Ref<PauseMenu> menu;
};

void LeaveMatch() {
    PopUpManager::instance()->ExitPopUp();
    // ExitPopUp leaves this flag true when the pause menu is what remains on top of the stack, so
    // it is cleared by hand.
    PopUpManager::SetIsPopUpActive(false);
    GameManager::SharedInstance()->OnPauseMainMenuClick();
}

}  // namespace

Ref<PauseMenu> PauseMenu::instance() {
    return PerRun<Latest>().menu;
}

void PauseMenu::OnCreate() {
    PopUpScreen::OnCreate();
    PerRun<Latest>().menu = this;
}

void PauseMenu::OnEnable() {
    GameManager::SharedInstance()->PauseMenu();
}

void PauseMenu::OnUpdate() {
    // Set on each update, so a time scale changed elsewhere does not last while the menu runs.
    Utility::SetTimeScale(0);
}

void PauseMenu::OnDisable() {
    const Ref<BatsManHandTutorial> lesson = BatsManHandTutorial::Instance();
    if (lesson && lesson->cam) lesson->cam->SetActive(true);
}

void PauseMenu::OnResumeClicked() {
    PopUpManager::instance()->ExitPopUp();
}

void PauseMenu::OnHelpClicked() {
    PushScreen(MenuState::OPTIONS);
    Options& options = *Main::MyUiMenuControl().GetPanelObject<Options>(MenuState::OPTIONS);
    options.m_enabledButton = options.m_HelpButton;
}

void PauseMenu::OnScoreboardClicked() {
    PushScreen(MenuState::SCOREBOARD);
}

void PauseMenu::OnStoreClicked() {
    GameManager& game = *GameManager::SharedInstance();
    // Cleared before the push, so that the store is entered with none of the three set.
    game.store_popup_success = game.store_popup_Not_Succesfull = game.store_popup_insufficient_coins = false;
    PushScreen(MenuState::STORE);
}

void PauseMenu::OnMainMenuClicked(Ref<ToggleHandler> toggle) {
    const char* question = GameManager::SharedInstance()->isPlayingLiveEvents()
                               ? "Do you want to return to main menu ? \n The match's progress will be lost."
                               : "Do you want to return to main menu ?";
    // The toggle is captured by value, because the answer may come after this call has returned.
    AskQuestion(question, LeaveMatch, [toggle] { toggle->ShowImage(true); });
}

}  // namespace wick::game
