/*
 * Fills the dismissal panel when it is enabled, starts a three-second wait and requests an
 * interstitial. The wait and the Next button both end in OnNextButtonClick, which switches off the
 * exit camera and hands control back to the match controller.
 */
#include "screens/batsman_out.h"

#include "ads/interstitials.h"
#include "core/data_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/roles.h"
#include "presentation/camera_manager.h"
#include "screens/score_texts.h"

namespace wick::game {

void BatsmanOut::OnEnable() {
    m_Duck->node().SetActive(false);
    FillData();
    StartRoutine(JumpToBatsmanSelectScreen());
    RequestInterstitial("Wicket_Fall", "#### Requesting interstitial WicketFall", "### NoAdAvavaliable: WicketFall");
}

void BatsmanOut::FillData() {
    const InGamecontroller& match = TheMatch();
    m_teamFlag->sprite = DataManager::Country(Side::Of(match.isPlayerBatting).team).CountryFlag;
    m_score->text = ToText(match.CurrentMatchRuns);
    m_wickets->text = "/" + ToText(match.WicketCount);

    const PlayerRecord batsman = TheStriker().BatsmanObject, bowler = TheBowler().BowlerObject;
    // The flag, score and wickets above belong to the side and are shown even without a batsman;
    // only the personal figures are skipped.
    if (!batsman) return;
    m_playerDetails->text = fmt::format("{}  {}({})", batsman->Name, batsman->BatsmanRuns, batsman->BallsPlayed);
    // How he got out is written only while he is walking off and the bowler is known; otherwise
    // the text stays as it was.
    if (match.currentState == INGAME_STATES::BATSMAN_EXIT_GROUND && bowler) {
        m_bowledBy->text = batsman->outStatus + " by " + bowler->Name;
    }
    m_NoOf4s->text = " " + ToText(batsman->Fours);
    m_NoOf6s->text = " " + ToText(batsman->Sixes);
    m_strikeRate->text = " " + StrikeRateText(batsman->BatsmanRuns, batsman->BallsPlayed);
}

Routine BatsmanOut::JumpToBatsmanSelectScreen() {
    co_await Seconds(3);
    OnNextButtonClick();
}

void BatsmanOut::OnNextButtonClick() {
    StopAllRoutines();  // the panel closes only at the menus' next update
    PlayUiSound(eSoundName::Select_sfx);
    TheCameras().BatsmanExitCamera->SetEnabled(false);
    TheMatch().OnBatsmanOutNextButtonClick();
}

}  // namespace wick::game
