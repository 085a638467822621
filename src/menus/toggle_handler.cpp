/*
 * Turns a ui::Toggle into a menu action chosen by m_toggletype. A change of the toggle reaches
 * OnValueChange, which shows or hides the node's image and, for a toggle that is on, may play a
 * sound and calls Act. Act writes a setting or calls the options, store or pause screen. Pool
 * choices are stored in GameManager and then announced through OnTournamentTypeChanged.
 */
#include "menus/toggle_handler.h"

#include "core/game_manager.h"
#include "menus/main.h"
#include "menus/options.h"
#include "menus/pause_menu.h"
#include "modes/store_panel.h"
#include "modes/tournament.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

struct PoolListeners {
    Event<> changed;
};

Options& TheOptions() {
    return *Main::MyUiMenuControl().GetPanelObject<Options>(UIState::MState::OPTIONS);
}

StorePanel& TheStore() {
    return *Main::MyUiMenuControl().GetPanelObject<StorePanel>(UIState::MState::STORE);
}

void ChoosePool(eTournament pool) {
    // Stored before the event, so that a listener reading m_TournamentType finds the new pool.
    GameManager::SharedInstance()->m_TournamentType = pool;
    ToggleHandler::OnTournamentTypeChanged()();
}

}  // namespace

Event<>& ToggleHandler::OnTournamentTypeChanged() {
    return PerRun<PoolListeners>().changed;
}

ui::Toggle& ToggleHandler::toggle() const {
    return *node().Get<ui::Toggle>();
}

void ToggleHandler::ShowImage(bool shown) {
    if (const Ref<ui::Image> image = node().Get<ui::Image>()) image->SetEnabled(shown);
}

void ToggleHandler::OnCreate() {
    toggle().onValueChanged.Add(this, [this](bool) { OnValueChange(index_); });
}

void ToggleHandler::OnDisable() {
    // A hidden toggle goes off, so its next visit starts from off.
    toggle().SetOn(false);
}

void ToggleHandler::SetSilently(bool on) {
    const bool wasActive = node().IsActive();
    // Deactivating comes first: OnValueChange then finds the node inactive and plays no sound, and
    // an OnDisable that this sets off cannot undo the SetOn below. Only the sound is held back;
    // turned on, the toggle still acts.
    node().SetActive(false);
    toggle().SetOn(on);
    OnValueChange(0);
    // Turning on also shows a node that was hidden; turning off leaves it as it was.
    node().SetActive(on || wasActive);
}

void ToggleHandler::OnValueChange(int index) {
    ShowImage(!toggle().IsOn());
    // In a group one toggle goes off as another comes on, and just the latter acts.
    if (!toggle().IsOn()) return;

    if (GameManager::SharedInstance() && node().IsActiveInHierarchy()) {
        const bool isPool = m_toggletype == ToggleType::WQM_MATCH || m_toggletype == ToggleType::ZQP_MATCH;
        PlayUiSound(isPool ? eSoundName::Team_type_select_sfx : eSoundName::Select_sfx);
    }
    Act(index);
    // Comes after Act, which may have changed the pool, and is skipped when there is no
    // tournament.
    if (const Ref<Tournament> tournament = Tournament::Instance()) {
        tournament->GetEntry();
        tournament->UpdatePlayButtonCost(tournament->EntryType);
    }
}

// index counts only for OVERS and DIFFICULTY: a 2 becomes OverIndex 2, or the eDifficulty of value
// 2.
void ToggleHandler::Act(int index) {
    switch (m_toggletype) {
        case ToggleType::NONE: break;
        case ToggleType::OVERS: GameManager::SharedInstance()->OverIndex = index; break;
        case ToggleType::DIFFICULTY:
            GameManager::SharedInstance()->CurrentDifficulty = static_cast<eDifficulty>(index);
            break;
        case ToggleType::SETTINGS: return TheOptions().OnSettingsButtonClick();
        case ToggleType::HELP: return TheOptions().OnHelpButtonClick();
        case ToggleType::ABOUTUS: return TheOptions().OnAboutUsButtonClick();
        case ToggleType::CREDITS: return TheOptions().OnCreditsButtonClick();
        case ToggleType::STORE_BATTING: return TheStore().OnBattingStoreClick();
        case ToggleType::STORE_BOWLING: return TheStore().OnBowlingStoreClick();
        case ToggleType::STORE_COINS: return TheStore().OnCoinsStoreClick();
        case ToggleType::PAUSE_RESUME: return PauseMenu::instance()->OnResumeClicked();
        case ToggleType::PAUSE_HELP: return PauseMenu::instance()->OnHelpClicked();
        case ToggleType::PAUSE_SCOREBOARD: return PauseMenu::instance()->OnScoreboardClicked();
        case ToggleType::PAUSE_STORE: return PauseMenu::instance()->OnStoreClicked();
        case ToggleType::PAUSE_MAINMENU: return PauseMenu::instance()->OnMainMenuClicked(this);
        case ToggleType::WQM_MATCH: return ChoosePool(eTournament::WQM);
        case ToggleType::ZQP_MATCH: return ChoosePool(eTournament::ZQP);
    }
}

}  // namespace wick::game
