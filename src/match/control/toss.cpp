/*
 * Runs the toss from the staging of the figures to the choice of who bats. EnterToss builds the
 * figures if needed and starts their clips, TossScreen waits for the umpire's clip to end, and
 * EnterTossResult draws the winner. A won toss waits for the player's choice, while a lost one is
 * settled at once by a second draw. Both outcomes record the batting side through SetWhoBats
 * before the match goes on to selecting batsmen.
 */
#include "core/game_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "match/control/in_game_controller.h"
#include "match/control/match_menus.h"
#include "match/control/toss_set.h"
#include "match/roles.h"
#include "presentation/camera_manager.h"
#include "presentation/material_checker.h"

namespace wick::game {
namespace {

// A draw of 59 gives the player the toss, and 60 gives it to the opponent.
constexpr int kPlayerWinsPercent = 60;
// A draw of 39 makes the opponent bowl, so the player bats; 40 makes it bat.
constexpr int kComputerBowlsPercent = 40;  // of the tosses that it wins

anim::ClipPlayer& ClipPlayerOf(const Ref<Node>& figure) {
    return *figure->Get<anim::ClipPlayer>();
}

// The captains wear the skins of the first entry of each team, so both teams must be filled before
// the toss.
void CreateTossFigures(InGamecontroller& match) {
    const TossSet& set = *match.node().Get<TossSet>();
    match.TossUmpireObject = Instantiate(set.umpire);
    match.TossPlayerCaptain = Instantiate(set.playerCaptain);
    match.TossOpponentCaptain = Instantiate(set.opponentCaptain);
    match.TossCoinObject = Instantiate(set.coin);
    match.TossCameraObject = Instantiate(set.cameraContainer);
    // The camera belongs to the container just built, and is registered here so that it is in
    // place when EnterToss switches to the toss view.
    TheCameras().TossCamera = match.TossCameraObject->Child(0).Child(0).Get<render::Camera>();

    match.TossPlayerCaptain->Get<SkinMaterialChecker>()->SetSkinMaterials(*TheGame().PlayerTeam.at(0));
    match.TossOpponentCaptain->Get<SkinMaterialChecker>()->SetSkinMaterials(*TheGame().OpponentTeam.at(0));
    match.setTeamTextures(true);
}

// Keeps the live flag and the stored one in step; a change to one alone would make a resumed match
// disagree with the running one.
void SetWhoBats(InGamecontroller& match, bool playerBats) {
    match.isPlayerBatting = playerBats;
    Prefs::SetInt(match.DataPrefix + "isPlayerBatting", playerBats);
}

}  // namespace

void InGamecontroller::EnterToss() {
    // The umpire stands for the whole set: if he exists, the figures are reused and their clips
    // just play again.
    if (!TossUmpireObject) CreateTossFigures(*this);
    for (const Ref<Node>& figure : {TossUmpireObject, TossPlayerCaptain, TossOpponentCaptain, TossCoinObject}) {
        ClipPlayerOf(figure).Play();
    }
    TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::TOSS_CAMERA);
    _currentState = &InGamecontroller::TossScreen;
}

void InGamecontroller::TossScreen() {
    // The clips must have been started before this is polled, or the toss would count as finished
    // at once. Without an umpire the state simply waits.
    const bool hasCoinLanded = TossUmpireObject && !ClipPlayerOf(TossUmpireObject).IsPlaying();
    if (hasCoinLanded) setCurrentInGameStateTo(INGAME_STATES::TOSS_RESULT);
}

void InGamecontroller::EnterTossResult() {
    if (Time::Scale() != 1) TheGame().setTimeScale(1);
    if (TossUmpireObject) ClipPlayerOf(TossUmpireObject).Stop();
    TheCameras().DisableTossCamera();

    // An open popup forfeits the toss whatever the draw; OpponentTossResult then clears the popup
    // flag.
    if (Random::Range(0, 100) >= kPlayerWinsPercent || m_isPopupActive) return OpponentTossResult();
    playerWinToss = true;
    ShowScreen(MenuState::TOSSWIN);
}

void InGamecontroller::OpponentTossResult() {
    playerWinToss = m_isPopupActive = false;
    opponentSelectToBat = Random::Range(0, 100) >= kComputerBowlsPercent;
    SetWhoBats(*this, !opponentSelectToBat);
    ShowScreen(MenuState::TOSSLOSE);
    TheGame().SendMatchStartEvents();
}

void InGamecontroller::PlayerSelectbatting() {
    SetWhoBats(*this, true);
    OnTossLoseNextButtonClick();
}

void InGamecontroller::PlayerSelectBowling() {
    SetWhoBats(*this, false);
    OnTossLoseNextButtonClick();
}

// Also the last step of both player choices, which set the batting side first because this call
// leaves the toss.
void InGamecontroller::OnTossLoseNextButtonClick() {
    setTeamTextures(false);
    setCurrentInGameStateTo(INGAME_STATES::START_BATSMAN_SELECT_SCREEN);
}

void InGamecontroller::DestroyTossObjects() {
    // Dropped before the container that owns the camera is destroyed, so that no reference to it
    // is left here.
    TheCameras().TossCamera = nullptr;
    for (Ref<Node>* object :
         {&TossUmpireObject, &TossPlayerCaptain, &TossOpponentCaptain, &TossCoinObject, &TossCameraObject}) {
        // The member is emptied before the node is destroyed, so a second call finds nothing to do
        // and EnterToss would build a fresh set.
        if (const Ref<Node> doomed = std::exchange(*object, nullptr)) doomed->Destroy();
    }
}

}  // namespace wick::game
