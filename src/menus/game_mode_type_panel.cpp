/*
 * Fills a home screen card and, on the live events' card, keeps its marker and countdown in step
 * with the clock. The UpdateData that takes a mode also records it, and that decides whether
 * OnEnable and OnUpdate do any timer work. UpdateTimer then reads the event that
 * FollowRunningEvent last found and picks one of three markers.
 */
#include "menus/game_mode_type_panel.h"

#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/live_event.h"

namespace wick::game {

using Mode = UIGameModeData::eGameMode;

// Drops the fraction and lets the hours run past a day: 93784.9 seconds is 26 hours, 3 minutes and
// 4 seconds.
std::string CardCountdownText(double seconds) {
    const auto whole = static_cast<int64_t>(seconds);
    return fmt::format("{:02}H:{:02}M:{:02}S", whole / 3600, whole / 60 % 60, whole % 60);
}

void GameModeTypePanel::UpdateData(const UIGameModeData& mode) {
    BgImage->color = Button_Panel->image->color = mode.m_BGColor;
    PanelText->text = BackPanelText->text = ui::localisation::Translate(mode.m_GameModeName);

    if (mode.m_GameMode == Mode::LIVE_EVENT) {
        const eEventCard kind = GameManager::SharedInstance()->GetLiveEventCardType();
        // Without a card for this kind the overlay keeps the picture it had.
        if (const EventCard* card = DataManager::Instance()->dataHandler_Obj.GetEventCard(kind)) {
            Overlay_Image->sprite = card->EventTexture;
        }
        FollowRunningEvent();
        UpdateTimer();
    } else {
        Overlay_Image->sprite = mode.m_CardTexture;
        m_LiveInfo->SetActive(false);
        m_ComingSoonInfo->SetActive(false);
    }
    MainImage->sprite = mode.m_MainTexture;
    MainImage->node().SetActive(static_cast<bool>(mode.m_MainTexture));
    GameMode = mode.m_GameMode;
}

void GameModeTypePanel::UpdateData(Color color, const std::string& text, const ui::Sprite& picture) {
    BgImage->color = color;
    PanelText->text = text;
    MainImage->sprite = picture;
}

void GameModeTypePanel::UpdateTimer() {
    // Nothing is looked up here while no event is followed; UpdateData or OnEnable has to find
    // one.
    if (!runningEvent) return;

    const DateTime now = Clock::LocalNow();
    if (runningEvent->StartDateTime < now && now < runningEvent->EndDateTime) {
        ShowMarker(true, false);
        m_LiveTimerTxt->text = CardCountdownText(runningEvent->EndDateTime.SecondsSince(now));
    } else if (runningEvent->AntiDateTime < now && now < runningEvent->StartDateTime) {
        ShowMarker(false, true);
        m_ComingSoonTimerTxt->text = CardCountdownText(runningEvent->StartDateTime.SecondsSince(now));
    } else {
        // The event is over, is still before AntiDateTime, or is exactly on a boundary, as the
        // comparisons are strict. The marker falls back and the event is looked up again for the
        // next update.
        ShowMarker(false, false);
        FollowRunningEvent();
    }
}

void GameModeTypePanel::InfoClicked(int type) {
    if (type == 0) {
        m_ButtonAnimationRef->RestartById("ButtonAnimForward");
    } else {
        m_InfoAnimationRef->RestartById("InfoAnimReverse");
    }
}

void GameModeTypePanel::OnEnable() {
    if (GameMode != Mode::LIVE_EVENT) return;
    FollowRunningEvent();
    UpdateTimer();
}

void GameModeTypePanel::OnUpdate() {
    if (GameMode == Mode::LIVE_EVENT) UpdateTimer();
}

void GameModeTypePanel::FollowRunningEvent() {
    runningEvent = GameManager::SharedInstance()->IsAnyLiveEventRunning();
    if (!runningEvent) ShowMarker(false, false);
}

// Without `live` the coming-soon part shows even when `countdown` is false; `countdown` only adds
// its timer.
void GameModeTypePanel::ShowMarker(bool live, bool countdown) {
    m_LiveInfo->SetActive(live);
    m_ComingSoonInfo->SetActive(!live);
    m_ComingSoonTimerInfo->SetActive(countdown);
}

}  // namespace wick::game
