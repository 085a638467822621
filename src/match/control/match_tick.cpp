// The match's work on every GUI event: the current state's, and the HUD's.

#include "core/game_manager.h"
#include "engine/ui/toggle.h"
#include "match/control/in_game_controller.h"
#include "match/control/match_menus.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/batsman_script.h"
#include "match/roles.h"
#include "menus/gui.h"
#include "menus/utility.h"
#include "presentation/audio_names.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_placement_controller.h"
#include "screens/bats_man_hand_tutorial.h"
#include "screens/in_game.h"
#include "screens/in_game_score.h"

namespace wick::game {
namespace {

// So that the tap which closed the last screen does not also act on this one.
constexpr int kTicksBeforeTap = 10;
constexpr int kTicksBeforeBowlingSide = 10;
// Counted in calls of OfferLoft, not in seconds. TakePitchViewTap sets waitforsometime back to 0,
// so the loft is first offered on the 41st call after that tap.
constexpr int kTicksBeforeLoft = 40;

bool IsPlateClosed() {
    return TheGame().moveOut == -1;
}

bool IsSkipPressed() {
    return gui::Button(5, 551, 120, 80, IMAGE_TYPE::NEW_BTN_SKIP_NORMAL, IMAGE_TYPE::NEW_BTN_SKIP_ACTIVE);
}

}  // namespace

// Nothing below the first line runs while the pause menu is open, neither the state's own method
// nor the save. The HUD comes after the state's method, so it works from whatever that method has
// just changed.
void InGamecontroller::UpdateState() {
    if (IsPauseMenuOpen()) return;

    const bool isBallOnItsWay =
        currentState == INGAME_STATES::START_BOWLING || currentState == INGAME_STATES::READY_TO_PLAY;
    // With the HUD on, DisplayHUD sets ShowIndicator again later in the same event, so the false
    // lasts only in READY_TO_PLAY.
    if (isBallOnItsWay) {
        TheBowlingControls().DisplayIndicator();
        TheBowlingControls().ShowIndicator = false;
    }
    Prefs::Save();

    if (_currentState) (this->*_currentState)();
    chekForTimeScale();

    if (isDisplayHud) {
        DisplayHUD();
        TheGame().GetBatIcon();
    }
    TheStriker().BatsManOnGUI();
}

// A lesson stops the clock through the game manager, and so is left alone.
void InGamecontroller::chekForTimeScale() {
    const Ref<GameManager> game = GameManager::SharedInstance();
    // Only a disagreement is mended: the manager holds 1 while the clock stands at 0. A clock that
    // is merely slowed, say to 0.5, is left as it is.
    if (!game || game->TimeScale != 1 || Time::Scale() != 0) return;
    game->setTimeScale(1);
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
}

void InGamecontroller::DisplayHUD() {
    TheBowlingControls().DisplayIndicator();
    TheBowlingControls().ShowIndicator = currentState != INGAME_STATES::READY_TO_PLAY;

    // OfferLoft and OfferBowlingSide dereference this instance without a test of their own, so
    // they must stay below the return.
    const Ref<InGameScore> hud = InGameScore::instance();
    if (!hud) return;
    if (isPlayerBatting) OfferLoft();
    OfferBowlingSide();
    hud->HandleFieldingButtons(!isPlayerBatting && isEnableFieldingSelection);
    displayStorePowersBtn();
}

void InGamecontroller::OfferLoft() {
    InGameScore& hud = *InGameScore::instance();
    if (!showLaftButton) return hud.DisableLoft();
    if (++waitforsometime <= kTicksBeforeLoft) return;

    const Ref<BatsManHandTutorial> lesson = BatsManHandTutorial::Instance();
    // In the lesson the button is only a picture, and isLaftShot keeps its value.
    if (lesson && lesson->ActivateLoft) {
        gui::DrawTexture(850, 350, 90, 96, IMAGE_TYPE::BTN_LOFT_ACTIVE);
    } else if (use_Power_VampireBatsMan) {
        // With this power the shot is lofted without asking the toggle.
        isLaftShot = true;
    } else {
        hud.EnableLoft();
        isLaftShot = hud.m_lofttoggle->IsOn();
    }
}

void InGamecontroller::OfferBowlingSide() {
    InGameScore& hud = *InGameScore::instance();
    // The order of the tests matters. waittoChangeSide grows only while the three tests before it
    // hold, so from 0 the button first shows on the 11th such event. The speed state is tested
    // after the count, which therefore goes on during SET_BOWLING_SPEED.
    const bool mayChange = !isPlayerBatting && showSideSelectionBtn && IsPlateClosed() &&
                           ++waittoChangeSide > kTicksBeforeBowlingSide &&
                           currentState != INGAME_STATES::SET_BOWLING_SPEED;
    if (mayChange)
        hud.EnableBowlingSide();
    else
        hud.DisableBowlingSide();
}

void InGamecontroller::showEntireGroundView() {
    if (const Ref<InGame> panel = InGame::instance()) panel->EnableEntireGroundPanel(true);
}

void InGamecontroller::showPitch() {
    // A press during the clip goes straight to play, past the tutorials and the tap delay. Once is
    // set so that TakePitchViewTap refuses a further tap from a batting player.
    if (TheCameras().IsMainClipPlaying()) {
        if (!Input::PointerDown()) return;
        setCurrentInGameStateTo(INGAME_STATES::SET_GAMEPLAY);
        Once = true;
        return;
    }
    if (showBowlingTutorial && !isPlayerBatting) return setCurrentInGameStateTo(INGAME_STATES::TUTORIAL_BOWLING);
    if (showBattingtutorial && isPlayerBatting) return setCurrentInGameStateTo(INGAME_STATES::TUTORIAL_BATTING);

    // Despite its name, this flag lets the objective banner move: UpdateTargetScoreText does
    // nothing for a quick challenge without it, and MoveObjectiveBanner drops it when the banner
    // is back.
    isObjectiveAchieved = true;
    if (++waittoTap <= kTicksBeforeTap) return;
    TakePitchViewTap();

    // This is what starts the clock again after a lesson's panel.
    const Ref<CameraPlacementController> placement = CameraPlacementController::Instance();
    if (Time::Scale() < 1 && placement && !placement->ActivateNewCamSystem) Utility::SetTimeScale(1);
}

void InGamecontroller::TakePitchViewTap() {
    const bool isTapped = Application::IsEditor() ? Input::PointerDown() : Input::PointerUp();
    if (!isTapped || !gui::Contains(0, 0, 960, 640) || !IsPlateClosed()) return;
    // Once holds back only a batting player; a bowling one may tap each time the pitch is shown.
    if (isPlayerBatting && Once) return;

    PlayUiSound(eSoundName::Select_ingame_sfx);
    setCurrentInGameStateTo(INGAME_STATES::SET_GAMEPLAY);
    // The rest concerns the loft alone: its button is allowed and its delay begins again from 0.
    if (!isPlayerBatting) return;
    waitforsometime = 0;
    showLaftButton = Once = true;
}

void InGamecontroller::setGamePlay() {
    setCurrentInGameStateTo(INGAME_STATES::SET_BALL_CURSOR);
}

void InGamecontroller::setBallCursor() {
    TheBowlingControls().setBallCursor();
}

void InGamecontroller::setBowlingSpeed() {
    TheBowlingControls().setBowlingSpeed();
}

void InGamecontroller::setSpinDirection() {
    TheBowlingControls().SetSpinDirection();
}

void InGamecontroller::readyToPlay() {
    readytoplayflag = true;

    BatsmanScript& striker = TheStriker();
    // Only a computer striker is sent running here, and only from inside the crease at its end
    // line.
    if (!AIRunDecision || isPlayerBatting || !striker.insideCrease || !striker.isBatsmanAtCreaseEndLine) return;
    // He is turned before the run begins: a tempcountrun of 0 gives 270 degrees, and 1 gives 180.
    striker.PlayerBody->SetEuler({0, tempcountrun <= 0 ? 270.0f : 180.0f, 0});
    striker.setCurrentStateTo(BATSMAN_STATES::RUN);
}

void InGamecontroller::dissapointMent() {
    if (IsSkipPressed()) setCurrentInGameStateTo(INGAME_STATES::BATSMAN_EXIT_GROUND);
}

void InGamecontroller::bowlerReturnBack() {
    if (!IsSkipPressed()) return;
    // Cancelled before the state changes, so that routines begun on entering SHOW_PITCH are not
    // caught as well.
    CancelRoutines();
    setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
}

void InGamecontroller::EnteringGroundState() {
    TheGame().isbackkey = false;
}

void InGamecontroller::SwallowBackKey() {
    gui::SetBackKeyPressed(false);
}

}  // namespace wick::game
