/*
 * Runs the quick match set-up screen, where the player picks a team pool, two sides, a play mode,
 * a difficulty and the overs. The screen keeps none of these itself: handlers write to the
 * GameManager singleton and the labels are then redrawn from it. Pool, mode, difficulty and overs
 * together select the entry type, so a change to one of them ends in RefreshEntry. The play
 * button, or the advert once watched, passes control on to the game manager.
 */
#include "modes/quick_match.h"

#include "core/game_manager.h"
#include "core/mode_handler.h"
#include "core/rewarded_video.h"
#include "menus/toggle_handler.h"
#include "modes/cycle.h"
#include "modes/screen_helpers.h"
#include "presentation/audio_names.h"

namespace wick::game {

// Both cards must be wired before this runs, as they are dereferenced here. The callbacks hold no
// pointer to the screen and look the game manager up on each change.
void QuickMatch::OnCreate() {
    PlayerTeamCard->OnTeamChanged = [](eTeam team) { GameManager::SharedInstance()->playerTeamIndex = team; };
    OpponentTeamCard->OnTeamChanged = [](eTeam team) { GameManager::SharedInstance()->opponentTeamIndex = team; };
}

void QuickMatch::OnEnterState() {
    GameManager::SharedInstance()->iCoinsPendingForMatchEntry = 0;
    OpenPanel();
    InitScreen();
}

void QuickMatch::OnEnable() {
    ui::RestartById(m_AnimationList, kEnterTween);
    LoadBanner("Banner_TeamSelection");
    // Switching the pool redraws the team cards through this subscription. OnDisable removes it,
    // so a hidden screen is not called.
    ToggleHandler::OnTournamentTypeChanged().Add(this, &QuickMatch::InitTeamCards);
    UpdateWalletBalance();
}

void QuickMatch::OnDisable() {
    ToggleHandler::OnTournamentTypeChanged().Remove(this);
}

const EntryTypeInfo* QuickMatch::LookUpEntry() const {
    const auto game = GameManager::SharedInstance();
    return ModeHandler::SharedInstance()->GetQuickMatchEntryType(game->m_TournamentType, game->CurrPlayMode,
                                                                 game->CurrentDifficulty, game->OverIndex);
}

void QuickMatch::InitScreen() {
    InitTeamCards();
    ShowSettings();
    SetDefaultToggle();
}

void QuickMatch::InitTeamCards() {
    const auto game = GameManager::SharedInstance();
    RefreshEntry();
    // After a pool switch the player's index may belong to the other pool, so default sides are
    // taken before either card draws.
    if (!PoolOf(game->m_TournamentType).Holds(game->playerTeamIndex)) game->TakeDefaultSides();
    PlayerTeamCard->UpdateInfo(game->playerTeamIndex);
    OpponentTeamCard->UpdateInfo(game->opponentTeamIndex);
    ShowBackdropOfPool(*m_BG, *m_BGNight);
}

void QuickMatch::ShowSettings() {
    const auto game = GameManager::SharedInstance();
    m_playModeText->text = GameManager::GetPlayModeText(game->CurrPlayMode);
    m_OversText->text = std::to_string(GameManager::overs.at(game->OverIndex));
    m_DifficultyText->text = NameOf(game->CurrentDifficulty);
    RefreshEntry();
}

void QuickMatch::SetDefaultToggle() {
    const bool cities = GameManager::SharedInstance()->m_TournamentType == eTournament::ZQP;
    (cities ? m_ZQPMatchToggleBtn : m_WQMMatchToggleBtn)->SetSilently(true);
}

void QuickMatch::UpdateWalletBalance() {
    m_WalletBalance->text = WalletText();
}

void QuickMatch::OnOversButtonClicked() {
    PlayUiSound(eSoundName::Select_sfx);
    int& overs = GameManager::SharedInstance()->OverIndex;
    // The reference writes straight into the game manager. ShowSettings has to follow, or the
    // label and the entry would still show the old overs.
    overs = NextInCycle(overs, ToInt(eOverType::OVER_20));
    ShowSettings();
}

void QuickMatch::OnDifficultyButtonClicked() {
    PlayUiSound(eSoundName::Select_sfx);
    eDifficulty& difficulty = GameManager::SharedInstance()->CurrentDifficulty;
    difficulty = NextInCycle(difficulty, eDifficulty::HARD);
    ShowSettings();
}

void QuickMatch::OnPlayModeButtonClicked() {
    PlayUiSound(eSoundName::Select_sfx);
    ePlayMode& mode = GameManager::SharedInstance()->CurrPlayMode;
    mode = NextInCycle(mode, ePlayMode::BAT_AND_BOWL);
    ShowSettings();
}

void QuickMatch::OnStoreButtonClick() {
    GameManager::SharedInstance()->OnStoreButtonClick();
}

void QuickMatch::OnPlayMatchButtonClick() {
    const auto game = GameManager::SharedInstance();
    DestroyBanner();
    // When the game manager is going to refuse, the screen stays where it is under the message.
    const EntryTypeInfo* entry = LookUpEntry();
    // The null test comes first because entry is dereferenced next. With a fee of 200, a balance
    // of 150 makes this false, and so do two equal team indexes. That skips the leave tween only:
    // SwitchState is called either way.
    const bool accepted =
        entry && game->GetCurrentCoins() >= entry->m_Amount && game->playerTeamIndex != game->opponentTeamIndex;
    if (accepted) ui::RestartById(m_AnimationList, kLeaveTween);
    SwitchState(&GameManager::OnQM_TeamSelectionNextButtonClick);
}

void QuickMatch::OnWatchADNextButtonClick() {
    const auto game = GameManager::SharedInstance();
    game->Just_Watch_Ad = true;
    PlayUiSound(eSoundName::Select_sfx);
    // Equal teams are refused before the advert, so that nobody watches one for a match that
    // cannot start.
    if (!game->RefuseSameTeams()) ShowRewardedVideoOrExplain("Unlock_Overs", [this] { OnPlayMatchButtonClick(); });
}

}  // namespace wick::game
