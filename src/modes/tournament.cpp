/*
 * Runs the set-up of a new tournament. The list of sides reports its focus to OnFocus, which
 * records the player's side in the game manager, while the overs and difficulty held there decide
 * which entry LookUpEntry finds. Both ways onward, the play button and the advert, first stop the
 * list and then meet in GoOn, which leaves the screen.
 */
#include "modes/tournament.h"

#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/mode_handler.h"
#include "core/navigation.h"
#include "core/rewarded_video.h"
#include "engine/ui/localisation.h"
#include "menus/rollout_group.h"
#include "menus/toggle_handler.h"
#include "menus/utility.h"
#include "modes/screen_helpers.h"
#include "presentation/audio_names.h"

namespace wick::game {

Ref<Tournament> Tournament::Instance() {
    return PerRun<Ref<Tournament>>();
}

void Tournament::OnCreate() {
    PerRun<Ref<Tournament>>() = this;
}

void Tournament::OnEnterState() {
    GameManager::SharedInstance()->iCoinsPendingForMatchEntry = 0;
    OpenPanel();
    InitScreen();
}

void Tournament::OnEnable() {
    m_WalletBalance->text = WalletText();
    ui::RestartById(m_AnimationList, kEnterTween);
    LoadBanner("Banner_TournamentTeam");
    SetDefaultToggle();
}

void Tournament::SetDefaultToggle() {
    m_DefaultOver->SetSilently(true);
    m_DefaultDifficulty->SetSilently(true);
}

const EntryTypeInfo* Tournament::LookUpEntry() const {
    const auto game = GameManager::SharedInstance();
    return ModeHandler::SharedInstance()->GetTournamentEntryType(game->CurrentDifficulty, game->OverIndex);
}

void Tournament::OnFocus(Ref<Node> item) {
    // The list may still be rolling in the frame in which a tournament begins or resumes.
    if (CurrentScreen() != MenuState::TOURNAMENT) return;

    const eTeam team = Utility::ParseEnum(eTeam::INDIA, item->Name());
    // The exchange stores the new side and hands back the old one, so the sound plays only when
    // the focus has moved to a different side.
    if (std::exchange(GameManager::SharedInstance()->TournamentplayerTeamIndex, team) != team)
        PlayUiSound(eSoundName::scroll_sfx);
    m_TeamName->text = ui::localisation::Translate(DataManager::Country(team).CountryName);
}

// The side is chosen as the list stands when the player goes on: it neither spins nor scrolls on to another.
void Tournament::StopOnShownSide() {
    if (m_Sides) m_Sides->StopOnNearest();
}

void Tournament::OnPlayMatchButtonClick() {
    StopOnShownSide();
    GoOn(false);
}

void Tournament::OnWatchADNextButtonClick() {
    StopOnShownSide();
    PlayUiSound(eSoundName::Select_sfx);
    // The list is stopped before the video and not in the callback, so it cannot roll on to
    // another side in the meantime.
    ShowRewardedVideoOrExplain("Unlock_Overs", [this] { GoOn(true); });
}

void Tournament::GoOn(bool paidByAdvert) {
    const auto game = GameManager::SharedInstance();
    game->Just_Watch_Ad = paidByAdvert;
    DestroyBanner();
    // Only the leave animation hangs on this test; the switch below is made in either case. With
    // no EntryType, the animation plays only after an advert.
    if (paidByAdvert || (EntryType && game->GetCurrentCoins() >= EntryType->m_Amount))
        ui::RestartById(m_AnimationList, kLeaveTween);
    SwitchState(&GameManager::OnTournamentNextButtonClick);
}

}  // namespace wick::game
