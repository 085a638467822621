#include <algorithm>

#include "core/game_manager.h"
#include "core/navigation.h"
#include "menus/main.h"
#include "menus/play_mode.h"
#include "menus/pop_up_manager.h"
#include "menus/ui_menu_controller.h"
#include "modes/challenge_result.h"
#include "screens/in_game_score.h"
#include "screens/tutorial_handler.h"

namespace wick::game {
namespace {

// Each of these waits for an answer, and has nothing sensible behind it: beneath the daily bonus, which every start
// that shows it puts on the back stack, lies only the blank page that the menus open on.
constexpr MenuState kScreensWithoutBack[] = {
    MenuState::LEGAL_AGREEMENT, MenuState::DAILY_BONUS,   MenuState::SELECT_BATSMAN, MenuState::SELECT_BOWLER,
    MenuState::RESULT_SCREEN,   MenuState::MATCH_SUMMARY, MenuState::INNING_SUMMARY};

void LeaveChallengeResult(bool won) {
    const auto result = Main::MyUiMenuControl().GetPanelObject<ChallengeResult>(MenuState::CHALLENGE_RESULT);
    if (won)
        result->OnNextMatchButtonClick();
    else
        result->OnMainMenuButtonClick();
}

void AdvanceLessonOrPause() {
    const auto hud = InGameScore::instance();
    if (hud && hud->IsFTUEScreenEnabled())
        hud->m_TutorialPanel->Get<TutorialHandler>()->OnNextButtonClick();
    else
        PopUpManager::instance()->CreatePopUp(PopUpBase::ePOPUPTYPE::PAUSE_MENU, "", "", {}, {});
}

}  // namespace

void GameManager::RouteBackKey() {
    auto& menus = Main::MyUiMenuControl();
    const MenuState screen = CurrentScreen();

    if (std::ranges::count(kScreensWithoutBack, screen) > 0)
        // NOLINTNEXTLINE(bugprone-branch-clone): the last branch also refuses, once the others have been asked.
        BackKey_PopUp();
    else if (screen == MenuState::PLAY_MODE)
        menus.GetPanelObject<PlayMode>(screen)->BackButtonPressed();
    else if (PopUpManager::IsPopUpActive())
        PopUpManager::instance()->OnBackKeyPressed();
    else if (screen == MenuState::CHALLENGE_RESULT)
        LeaveChallengeResult(isQuickChallengeWin);
    else if (GameStates::currentState() != GAME_STATE::INGAME)
        menus.ReturnToPreviousState();
    else if (screen == MenuState::INGAME_SCORE)
        AdvanceLessonOrPause();
    else
        BackKey_PopUp();
}

void GameManager::BackKey_PopUp() {
    ShowToast("Back key will not work on this screen");
    ClearBackKeyLatches();
}

}  // namespace wick::game
