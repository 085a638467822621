// What the player does with the heads-up display.

#include "engine/animation/animator.h"
#include "engine/audio/sound_player.h"
#include "engine/ui/ui.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/batsman_script.h"
#include "match/roles.h"
#include "menus/pop_up_manager.h"
#include "modes/gacha_power_ups.h"
#include "modes/store.h"
#include "screens/bats_man_hand_tutorial.h"
#include "screens/in_game_score.h"
#include "screens/match_screen.h"

namespace wick::game {
namespace {

constexpr float kPausedCrowdVolume = 0.25f;

// Gives the controls below one shared click sound; the pause button has its own.
void PlayControlSound() {
    PlayUiSound(eSoundName::Select_ingame_sfx);
}

/// One that is still finishing his last stride would set off again facing the wrong way.
void TurnForAnotherRun(BatsmanScript& striker) {
    // The turn is made only near the end of the running clip, past 0.85 and short of 1: at 0.9 he
    // is turned, at 0.5 he keeps his heading. With tempcountrun at 1 he is set to 180 degrees,
    // otherwise to 270.
    const anim::StateInfo state = striker.Player->CurrentState();
    if (TheMatch().isPlayerBatting && striker.isBatsmanAtCreaseEndLine && state.IsName("Batsman@Runner") &&
        state.normalizedTime > 0.85f && state.normalizedTime < 1) {
        striker.PlayerBody->SetEuler({0, TheMatch().tempcountrun == 1 ? 180.0f : 270.0f, 0});
    }
}

/// False when one has already been chosen for this delivery.
bool UseBooster(STORE booster, std::vector<STORE>& offered) {
    PlayControlSound();
    // Reads the flag and clears it in one step, so a second click is refused until the flag is set
    // again. The click is heard either way.
    if (!std::exchange(TheMatch().isSelectPowerUp, false)) return false;
    TheMatch().enableStorePower(booster);
    // The list is the store's own and is edited in place. It is tested before the erase, so the
    // last booster on it is still recorded as used.
    if (!offered.empty()) {
        std::erase(offered, booster);
        GachaPowerUps::Instance()->UsedPower = GachaPowerUps::PowerUpOf(booster);
        GachaPowerUps::Instance()->RemovePowerUps();
    }
    return true;
}

}  // namespace

// The match reads the toggle itself when the shot is played.
void InGameScore::OnLoftToggle() {
    if (m_LoftButton->IsActiveInHierarchy()) PlayControlSound();
}

void InGameScore::OnRunToggle() {
    Log::Info("OnRunToggle");
    // A toggle that changes while its button is hidden must neither send the striker off nor call
    // him back.
    if (!m_RunButton->IsActiveInHierarchy()) return;
    PlayControlSound();
    // The turn goes first because it judges by the animation still playing, which the new state
    // may replace.
    if (m_runToggle->IsOn()) TurnForAnotherRun(TheStriker());
    TheStriker().setCurrentStateTo(m_runToggle->IsOn() ? BATSMAN_STATES::RUN : BATSMAN_STATES::CANCEL_RUN);
}

void InGameScore::OnBowlingSideToggle() {
    // Only the sound depends on the button being seen; the side is stored either way.
    if (m_bowlingSideToggle->node().IsActiveInHierarchy()) PlayControlSound();
    TheMatch().isLeftSideBowler = m_bowlingSideToggle->IsOn();
    m_bowlingSideToggle->image->SetEnabled(!TheMatch().isLeftSideBowler);
}

void InGameScore::ChangeField(int step) {
    PlayControlSound();
    InGamecontroller& match = TheMatch();
    const int fields = static_cast<int>(match.FieldingPositions.size()) / 2;  // each is there for either hand
    // Adding the count keeps a step back from going below zero: with 5 fields, -1 from index 0
    // gives (0 - 1 + 5) % 5 = 4, and +1 from 4 gives 0. The count is a divisor, so it must not be
    // zero.
    match.FieldingIndex = (match.FieldingIndex + step + fields) % fields;
    match.spawnFielders();
    ShowFieldName(match);
}

void InGameScore::OnBattingPowerupBtnClick(int storeId) {
    if (UseBooster(static_cast<STORE>(storeId), Store::SharedInstance()->StoreBattingUnLockList)) {
        EnableBattingPowerup(storeId, false);
    }
}

void InGameScore::OnBowlingPowerupBtnClick(int storeId) {
    if (UseBooster(static_cast<STORE>(storeId), Store::SharedInstance()->StoreBowlingUnLockList)) {
        // The bowling buttons are counted from 0 at SPEED_BALL, hence the shift; the batting ids
        // start at 0 and need none.
        EnableBowlingPowerup(storeId - ToInt(STORE::SPEED_BALL), false);
    }
}

void InGameScore::BattingPosLeftBtnClick() {
    PlayControlSound();
    TheStriker().BattingPosLeftBtnClick();
}

void InGameScore::BattingPosRightBtnClick() {
    PlayControlSound();
    TheStriker().BattingPosRightBtnClick();
}

void InGameScore::OnPauseButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    // The hints lie on a canvas sorted above the menus and would cover the pause menu. There may
    // be no lesson to hide.
    if (const Ref<BatsManHandTutorial> lesson = BatsManHandTutorial::Instance()) lesson->cam->SetActive(false);
    PopUpManager::instance()->CreatePopUp(PopUpBase::ePOPUPTYPE::PAUSE_MENU, "");
    TheMatch().node().GetOrAdd<audio::SoundPlayer>().SetVolume(kPausedCrowdVolume);
}

}  // namespace wick::game
