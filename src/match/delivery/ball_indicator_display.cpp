// Which of the bowling controls are on show.

#include <cmath>

#include "engine/engine.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_indicator_script.h"
#include "screens/in_game_score.h"

namespace wick::game {
namespace {

// The bar's run from 0 to 1 is cut into eight bands of 0.125 each.
constexpr int kPaceBands = 8;
constexpr int kBlinks = 10;
constexpr float kBlinkSeconds = 0.1f;

}  // namespace

void BallIndicatorScript::DisplayIndicator() {
    ShowPowerbar(indicatorCurrentValue);
}

void BallIndicatorScript::ShowPowerbar(float value) {
    const float band = value * kPaceBands;
    const bool onAnEdge = band >= 1 && band == std::floor(band);
    // Exactly on an edge, such as 0.25 for band 2, or at the end of the bar, the segments keep
    // what they last showed.
    if (onAnEdge || value >= 1) return;

    const auto lit = band < 1 ? PowerBars.size() : static_cast<std::size_t>(kPaceBands - static_cast<int>(band));
    for (std::size_t segment = 0; segment < PowerBars.size(); ++segment) PowerBars[segment]->SetActive(segment < lit);
}

void BallIndicatorScript::OnUpdate() {
    const auto match = InGamecontroller::SharedInstance();
    if (!match) return;

    const auto hud = InGameScore::instance();
    if (hud && !match->isPlayerBatting && !hud->m_BowlingSideButton->IsActive()) {
        ShowPlayersControls(match->currentState);
    } else {
        ShowCursorOnly(match->currentState);
    }

    // The blink comes after the state's own choice of controls, so when it switches them in this
    // tick it has the last word. While no blink runs, its counters are held at their start, ready
    // for the next one.
    if (StartBlinking) return blinkingEffect();
    ShowOrNot = true;
    noOftimeToBlink = 0;
    sec = 0;
}

void BallIndicatorScript::ShowCursorOnly(INGAME_STATES state) {
    if (state == INGAME_STATES::SHOW_PITCH && !StartBlinking) {
        ShowAll(true);
        PowerIndicator->SetActive(false);
    }
    Tutobj->SetActive(false);
    if (state == INGAME_STATES::TUTORIAL_BATTING) BallDirectionObj->SetActive(false);
}

void BallIndicatorScript::ShowPlayersControls(INGAME_STATES state) {
    using enum INGAME_STATES;
    Tutobj->SetActive(state == TUTORIAL_BOWLING);
    // The lesson hides these controls and the pitch view shows them. Other states leave them as
    // they were.
    if (state == TUTORIAL_BOWLING || state == SHOW_PITCH) ShowAll(state == SHOW_PITCH);
    if (state != SHOW_PITCH && state != SET_BALL_CURSOR && state != SET_BOWLING_SPEED && state != SET_SPIN_DIR) return;

    ArrowBall->SetActive(state == SET_BALL_CURSOR);
    // The pace bar stays up during the spin choice, so the pace just set can still be seen.
    PowerIndicator->SetActive(state == SET_BOWLING_SPEED || state == SET_SPIN_DIR);
    BallDirectionObj->SetActive(state == SET_SPIN_DIR);
}

void BallIndicatorScript::ShowAll(bool shown) {
    for (const Ref<Node>& control : HideObj) control->SetActive(shown);
}

void BallIndicatorScript::blinkingEffect() {
    // Ten switches, a little over 0.1 seconds apart, make a blink of about a second. The first one
    // hides the controls and the tenth shows them, so they must be hidden once more here.
    if (noOftimeToBlink >= kBlinks) {
        ShowAll(false);
        for (const Ref<Node>& control : {ArrowBall, PowerIndicator, BallDirectionObj}) control->SetActive(false);
        StartBlinking = false;
        return;
    }

    sec += Time::Delta();
    if (sec <= kBlinkSeconds) return;
    // Time beyond the interval is dropped, so one long frame gives a single switch.
    sec = 0;
    ++noOftimeToBlink;
    ShowOrNot = !ShowOrNot;
    ShowAll(ShowOrNot);
}

void BallIndicatorScript::RotateBallIndicator(float value) {
    // Directions -2 to 2 become indices 0 to 4, so 1 reads the fourth entry. A value that rounds
    // outside that range makes at() throw.
    const Vec3 Dif = Indicator->LocalPosition() - Pos.at(RoundToInt(value) + 2)->LocalPosition();
    const Quat from = Quat::Euler(0, 0, Indicator->LocalRotation().z);
    const Quat to = Quat::Euler(0, 0, -Quat::FromTo(kUp, Dif).EulerAngles().z);
    Indicator->SetLocalRotation(Slerp(from, to, Speed_1));
}

}  // namespace wick::game
