// Two immediate-mode screens that no path of the match leads to at present.

#include "core/game_manager.h"
#include "match/control/in_game_controller.h"
#include "match/control/umpire.h"
#include "match/roles.h"
#include "menus/gui.h"
#include "screens/toss_manager_for_new_ui.h"

namespace wick::game {
namespace {

// Counted in draws of the screen, not in seconds, so the flashing speed follows the frame rate.
constexpr int kTicksPerFlash = 25;
constexpr float kReviewSeconds = 2;

}  // namespace

// Draws one frame and advances decisionWaitTime, so the counter has to stand at 0 when the screen
// opens: the draw that makes it 1 starts the routine that gives the verdict.
void InGamecontroller::ThirdUmpireDecision() {
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_COMMON_BG);
    gui::DrawTexture(86, 128, 788, 367, IMAGE_TYPE::NEW_TEX_PAUSE_BG);
    gui::DrawTexture(280, 210, 110, 110, IMAGE_TYPE::TEX_THIRDUMPIRE_OUT_NOTOUT_BG);
    gui::Label(242, 355, 170, 40, "NOT OUT", 36, kWhite, ui::Anchor::Centre);
    gui::DrawTexture(555, 210, 110, 110, IMAGE_TYPE::TEX_THIRDUMPIRE_OUT_NOTOUT_BG);
    gui::Label(560, 355, 90, 40, "OUT", 36, kWhite, ui::Anchor::Centre);

    // With 25 ticks per flash the cycle is 50 draws: counts 1 to 24 light OUT, 25 to 49 light NOT
    // OUT, and 50 lights OUT again. The flashing says nothing about the verdict to come.
    if (++decisionWaitTime % (2 * kTicksPerFlash) < kTicksPerFlash) {
        gui::DrawTexture(555, 210, 110, 110, IMAGE_TYPE::TEX_THIRDUMPIRE_OUT);
    } else {
        gui::DrawTexture(280, 210, 110, 110, IMAGE_TYPE::TEX_THIRDUMPIRE_NOTOUT);
    }
    if (decisionWaitTime == 1) StartRoutine(CallDelay_thirdUmpire());
}

Routine InGamecontroller::CallDelay_thirdUmpire() {
    co_await Seconds(kReviewSeconds);
    // A stumping or a catch wins over a referred no-ball, and OUT is also the verdict when no flag
    // is set. NO_BALL needs isThirdUmpireNoBall with both of the others clear.
    if (isStumpedOut || isCaughtOut || !isThirdUmpireNoBall) {
        isStumpedOut = isCaughtOut = false;
        TheUmpire().setUmpireDecisionTo(UMPIRE_DECISION::OUT);
    } else {
        isThirdUmpireNoBall = false;
        TheUmpire().setUmpireDecisionTo(UMPIRE_DECISION::NO_BALL);
    }
}

void InGamecontroller::TossResult() {
    GameManager& game = TheGame();
    gui::SetBackKeyPressed(false);
    gui::DrawTexture(34, 20, 140, 47, IMAGE_TYPE::TEX_MENU_COINS_BG);
    gui::Label(86, 25, 105, 28, std::to_string(game.GetCurrentCoins()), 20, kWhite, ui::Anchor::Left);

    TossManagerForNewUI& choice = *TossManagerForNewUI::Instance();
    choice.ShowPlayerTossSelectionScreen = playerWinToss;
    if (playerWinToss) {
        gui::DrawTexture(84, 49, 822, 131, IMAGE_TYPE::TEX_TOSS_TEXT);
        gui::DrawTexture(221, 473, 512, 115, IMAGE_TYPE::TEX_TOSS_TEXT02);
        gui::Label(322, 490, 320, 93, NameOf(game.playerTeamIndex), 34, kWhite, ui::Anchor::Centre);
    } else {
        gui::Label(185, 140, 614, 68, "OPPONENT WON THE TOSS AND SELECTED", 23, kWhite, ui::Anchor::Centre);
        choice.OpponentSelectbatting = opponentSelectToBat;
        choice.OpponentSelectBowling = !opponentSelectToBat;
        // The index doubles as the stored flag: when the opponent bats it is 0, which reads back
        // as the player not batting. The value depends on opponentSelectToBat alone, so writing it
        // again on later draws changes nothing.
        BatBallSelectionIndex = opponentSelectToBat ? 0 : 1;
        Prefs::SetInt(DataPrefix + "isPlayerBatting", BatBallSelectionIndex);
    }
    if (game.isbackkey) game.BackKey_PopUp();
}

}  // namespace wick::game
