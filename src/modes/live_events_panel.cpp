/*
 * Rebuilds the row of event cards whenever the screen opens and lets the player change the play
 * mode and difficulty shared by them. A change is written to the game manager, then ShowSettings
 * updates the labels and raises an event that makes the enabled cards recompute their rewards. The
 * cards are not rebuilt for that, so swapped sides survive it.
 */
#include "modes/live_events_panel.h"

#include "core/game_manager.h"
#include "core/live_events_data.h"
#include "modes/cycle.h"
#include "modes/live_event_card.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

// With the interval below, the sound plays about 0.05, 0.85 and 1.65 seconds after opening, and so
// on until OnDisable cancels it.
constexpr float kFirstSoundSeconds = 0.05f;
constexpr float kSoundEverySeconds = 0.8f;

// PerRun is asked by type alone, so a type of its own keeps this event apart from any other
// Event<>.
struct SettingsListeners {
    Event<> changed;
};

// Known means held by at least one of the two tournament pools.
bool IsKnown(eTeam team) {
    return PoolOf(eTournament::WQM).Holds(team) || PoolOf(eTournament::ZQP).Holds(team);
}

}  // namespace

Event<>& LiveEventsPanel::OnPlayModeOrDifficultyChanged() {
    return PerRun<SettingsListeners>().changed;
}

bool LiveEventsPanel::IsAvailable(const LiveEvent& event) {
    return event.IsListedAt(Clock::LocalNow());
}

void LiveEventsPanel::OnEnable() {
    const auto game = GameManager::SharedInstance();
    ui::RestartById(m_AnimationList, kEnterTween);
    if (game->IsAnyLiveEventRunning()) {
        CallEvery(kFirstSoundSeconds, kSoundEverySeconds, "PlayAnimationSFX",
                  [] { PlayUiSound(eSoundName::Team_switch_animation_sfx); });
    } else {
        PlayUiSound(eSoundName::LiveEvents_noevent);
    }

    ShowSettings();
    UpdateEventScroll();
    m_BG->SetActive(game->GetLiveEventCardType() == eEventCard::LIVE_EVENT);
    m_BGNight->SetActive(!m_BG->IsActive());
}

void LiveEventsPanel::ShowSettings() {
    const auto game = GameManager::SharedInstance();
    DifficultyLabel->text = NameOf(game->CurrentDifficulty);
    PlayModeLabel->text = GameManager::GetPlayModeText(game->CurrPlayMode);
    OnPlayModeOrDifficultyChanged()();
}

void LiveEventsPanel::UpdateEventScroll() {
    // The old cards go first, or each opening would add another set.
    for (Node* card : EventsContent->Children()) card->SetActive(false).Destroy();

    const auto& events = GameManager::SharedInstance()->LiveEventsData->data.LiveEvents;
    bool anyCard = false;
    for (int index = 0; index < std::ssize(events); ++index) {
        const LiveEvent& event = events[index];
        // One unknown team, host included, is enough to leave the event out.
        if (!IsAvailable(event) || !IsKnown(event.HostTeam) || !IsKnown(event.Team1) || !IsKnown(event.Team2)) continue;
        // Passes the place in the full list, not among the cards: if events 0 and 2 qualify, the
        // second card gets 2.
        Instantiate(EventCard, EventsContent).Get<LiveEventCard>()->UpdateCard(index);
        anyCard = true;
    }
    EventsSection->SetActive(anyCard);
    NoEventsSection->SetActive(!anyCard);
}

void LiveEventsPanel::OnDifficultyButtonClicked() {
    // A reference, so the assignment below changes the game manager's own setting.
    eDifficulty& difficulty = GameManager::SharedInstance()->CurrentDifficulty;
    difficulty = NextInCycle(difficulty, eDifficulty::HARD);
    ShowSettings();
}

void LiveEventsPanel::OnPlayModeButtonClicked() {
    ePlayMode& mode = GameManager::SharedInstance()->CurrPlayMode;
    mode = NextInCycle(mode, ePlayMode::BAT_AND_BOWL);
    ShowSettings();
}

}  // namespace wick::game
