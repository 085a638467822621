/*
 * Handles the play-mode screen: a choice of batting, bowling or both takes the banner down and
 * starts the match through GameManager, and the back button leaves, after a question if one is
 * due.
 */
#include "menus/play_mode.h"

#include "core/game_manager.h"
#include "core/navigation.h"
#include "menus/main.h"
#include "menus/pop_up_manager.h"
#include "modes/screen_helpers.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

void StartMatch(void (GameManager::*launch)()) {
    DestroyBanner();
    Log::Error("DestroyBannerAd :-  Banner_PlayMode");
    ((*GameManager::SharedInstance()).*launch)();
}

}  // namespace

void PlayMode::OnBattingOnlyClick() {
    StartMatch(&GameManager::BattingOnly);
}

void PlayMode::OnBowlingOnlyClick() {
    StartMatch(&GameManager::BowlingOnly);
}

void PlayMode::OnBatandBowlClick() {
    StartMatch(&GameManager::BatAndBowl);
}

void PlayMode::BackButtonPressed() {
    PlayUiSound(eSoundName::Select_sfx);
    // An open pop-up takes the back press first, so the screen behind it stays put. Without one,
    // the screen is left at once unless ShowStadiumUseWarning is set.
    if (PopUpManager::IsPopUpActive()) return PopUpManager::instance()->OnBackKeyPressed();
    if (!GameManager::SharedInstance()->ShowStadiumUseWarning) return Main::MyUiMenuControl().ReturnToPreviousState();

    AskQuestion("Wait! Going back still consumes your stadium use. Are you sure?", [] {
        PlayUiSound(eSoundName::Select_sfx);
        Main::MyUiMenuControl().ReturnToPreviousState();
    });
}

void PlayMode::OnEnable() {
    // The id has to match the one that LayOutPlayMode gives the cards' animations.
    ui::RestartById(m_AnimationList, "PlayModeEnter");
    if (LoadBanner("Banner_PlayMode")) Log::Error("show  :- Banner_PlayMode");
}

}  // namespace wick::game
