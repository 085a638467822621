/*
 * Carries the result of the toss into the match. After a win the player's button makes the choice;
 * after a loss the opponent's choice is already in the match, and the screen words it, stores it
 * and waits for Next.
 */
#include "screens/toss_screens.h"

#include "core/game_manager.h"
#include "core/stored_keys.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"

namespace wick::game {

void TossWin::OnEnable() {
    ShowTeam(TheGame().playerTeamIndex, *m_TeamName, *m_Flag);
    ui::RestartById(m_AnimationList, "TossWinEnter");
    ShowBackdrop();
}

void TossWin::Choose(bool bat) {
    PlayUiSound(eSoundName::Select_sfx);
    // The choice reaches the match before the start events are sent.
    bat ? TheMatch().PlayerSelectbatting() : TheMatch().PlayerSelectBowling();
    TheGame().SendMatchStartEvents();
}

void TossLose::OnEnable() {
    FillData();
    ui::RestartById(m_AnimationList, "TossLoseEnter");
    ShowBackdrop();
}

void TossLose::FillData() {
    InGamecontroller& match = TheMatch();
    const bool theyBat = match.opponentSelectToBat;
    m_TossLose->text =
        theyBat ? "OPPONENT WON THE TOSS AND SELECTED BATTING" : "OPPONENT WON THE TOSS AND SELECTED BOWLING";
    // 0 when the opponent bats, 1 when he bowls. It is saved as soon as the screen opens, under
    // the match's own prefix, and does not wait for the Next button.
    match.BatBallSelectionIndex = theyBat ? 0 : 1;
    Prefs::SetInt(match.DataPrefix + SavedMatchPrefs::kPlayerBatting, match.BatBallSelectionIndex);
    m_BattingPanel->SetActive(theyBat);
    m_BowlingPanel->SetActive(!theyBat);
    ShowTeam(TheGame().opponentTeamIndex, *m_TeamName, *m_Flag);
}

void TossLose::OnNextButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    TheMatch().OnTossLoseNextButtonClick();
}

}  // namespace wick::game
