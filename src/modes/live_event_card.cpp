/*
 * Fills one event card and keeps its state current. UpdateCard must run first, as it sets the
 * event that the other methods read; from then on UpdateTimer decides on every late update whether
 * the card is locked, playable or over. The chosen sides live in the card itself, and
 * OnEventSelected copies them to the game manager before loading the match.
 */
#include "modes/live_event_card.h"

#include <utility>

#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/live_events_data.h"
#include "modes/live_events_panel.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

// 366 days, or 8784 hours; an event that ends later than that shows its match date instead of a
// countdown.
constexpr double kLongestCountdownSeconds = 366 * 86400.0;

// Hours are not wrapped into days: 93784 seconds give "26H:03M:04S". Fractions of a second are cut
// off.
std::string Countdown(DateTime now, DateTime until) {
    const auto seconds = static_cast<std::int64_t>(until.SecondsSince(now));
    return fmt::format("{:02}H:{:02}M:{:02}S", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

// Listens only while enabled, so that a change of play mode or difficulty refreshes the reward.
void LiveEventCard::OnEnable() {
    LiveEventsPanel::OnPlayModeOrDifficultyChanged().Add(this, &LiveEventCard::UpdateReward);
}

void LiveEventCard::OnDisable() {
    LiveEventsPanel::OnPlayModeOrDifficultyChanged().Remove(this);
}

void LiveEventCard::UpdateCard(int index) {
    // Points into the game manager's list, so the list must not move or drop this event while the
    // card is in use.
    info = &GameManager::SharedInstance()->LiveEventsData->data.LiveEvents.at(index);
    EventInfo->text = fmt::format("{} OVERS | {}", info->Overs, info->HostTeam);
    CardBackground->color = InfoBackground->color = DataManager::Country(info->HostTeam).Color;
    SeriesLabel->text = info->NameOfTheSeries;
    MatchLabel->text = info->MatchDesignation;
    DateLabel->text = "Date: " + info->MatchDate;
    ePlayerTeam = info->Team1;
    eOppTeam = info->Team2;
    UpdateTeamFlags();
    UpdateReward();
    UpdateTimer();
}

void LiveEventCard::UpdateTeamFlags() {
    PlayerTeam->sprite = DataManager::Country(ePlayerTeam).CountryFlag;
    OppTeam->sprite = DataManager::Country(eOppTeam).CountryFlag;
}

void LiveEventCard::UpdateReward() {
    const auto game = GameManager::SharedInstance();
    RewardLabel->text = std::to_string(info->GetReward(game->CurrPlayMode, game->CurrentDifficulty, true, false));
}

void LiveEventCard::UpdateTimer() {
    const DateTime now = Clock::LocalNow();
    const bool expired = now >= info->EndDateTime;
    // Both bounds are inclusive: at the exact start the event is playable, at the exact end it is
    // over. Being over wins, so the two covers never show together.
    const bool locked = !expired && now < info->StartDateTime;
    LockedSection->SetActive(locked);
    ExpiredSection->SetActive(expired);
    EventButton->interactable = !locked && !expired;
    if (locked) ComingSoonTimer->text = Countdown(now, info->StartDateTime);

    // Years of hours to go would tell the player nothing.
    const bool isStanding = info->EndDateTime.SecondsSince(now) > kLongestCountdownSeconds;
    const std::string timeLeft = isStanding ? info->MatchDate : Countdown(now, info->EndDateTime);
    // Blank while the card is locked or over.
    EventTimerText->text = EventButton->interactable ? timeLeft : "";
}

void LiveEventCard::SwitchTeams() {
    PlayUiSound(eSoundName::Team_switch_click_sfx);
    // Swaps only the card's own copies; the event keeps its Team1 and Team2.
    std::swap(ePlayerTeam, eOppTeam);
    UpdateTeamFlags();
}

void LiveEventCard::FlipCard(int type) {
    if (type != 0) return InfoAnimRef->RestartById(kHideInfoTween);
    // The details face is inactive after a turn back, so it is activated before its tween starts.
    CardAnimRef->node().SetActive(true);
    CardAnimRef->RestartById(kShowInfoTween);
}

void LiveEventCard::OnEventSelected() {
    const auto game = GameManager::SharedInstance();
    // Takes the sides from the card and not from the event, so that a swap counts.
    game->playerTeamIndex = ePlayerTeam;
    game->opponentTeamIndex = eOppTeam;
    game->GroundIndex = ToInt(info->StadiumName);
    game->CurrPlayingEvent = info;
    game->LoadIngameFromLiveEvent();
}

}  // namespace wick::game
