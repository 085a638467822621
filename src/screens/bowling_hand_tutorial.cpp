/*
 * Derives on every update whether the lesson applies, from the stored count of taught deliveries
 * and the player's role, and lets the match state choose the hint. OncePerBallThrown is armed when
 * the pitch is shown and spent when the bowling starts, so a delivery is counted once although the
 * state lasts for many updates.
 */
#include "screens/bowling_hand_tutorial.h"

#include "core/firebase_analytics_manager.h"
#include "core/vk_analytics_manager.h"
#include "engine/base/per_run.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "menus/pop_up_manager.h"

namespace wick::game {
namespace {

constexpr char kTaughtKey[] = "NoOfBallTutorial";

// One a run, so that a game started again in the same process finds its own.
Ref<BowlingHandTutorial>& TheInstance() {
    struct Holder {
        Ref<BowlingHandTutorial> instance;
    };
    return PerRun<Holder>().instance;
}

}  // namespace

Ref<BowlingHandTutorial> BowlingHandTutorial::instance() {
    return TheInstance();
}

void BowlingHandTutorial::OnCreate() {
    TheInstance() = this;
}

void BowlingHandTutorial::OnFirstFrame() {
    NoOfTimeTut = Prefs::GetInt(kTaughtKey);
}

void BowlingHandTutorial::OnUpdate() {
    hints->SetActive(!PopUpManager::IsPauseMenuActive());
    const InGamecontroller& match = TheMatch();
    StartTut = NoOfTimeTut < MaxTimeToShowTut && !match.isPlayerBatting;
    // The state switch below is not reached once the lesson is off, so the text box has to be
    // hidden here.
    if (!StartTut) TextBox->SetActive(false);
    if (match.currentState == INGAME_STATES::SHOW_PITCH) OncePerBallThrown = true;
    if (!StartTut) return;

    switch (match.currentState) {
        case INGAME_STATES::SET_BALL_CURSOR: return PointAt(0);
        case INGAME_STATES::SET_BOWLING_SPEED: return PointAt(1);
        case INGAME_STATES::SET_SPIN_DIR: return PointAt(2);
        case INGAME_STATES::START_BOWLING: return CountDelivery();
        default: return;
    }
}

// Steps 0, 1 and 2 each switch on their own marker and switch off the other two; the step is also
// the index into textForTut.
void BowlingHandTutorial::PointAt(int step) {
    MarkerTut->SetActive(step == 0);
    PowerTut->SetActive(step == 1);
    DirTut->SetActive(step == 2);
    TutorialText->text = textForTut.at(step);
    TextBox->SetActive(true);
}

void BowlingHandTutorial::CountDelivery() {
    if (!std::exchange(OncePerBallThrown, false)) return;
    const Ref<FirebaseAnalyticsManager> analytics = FirebaseAnalyticsManager::SharedInstance();
    VKAnalyticsManager::SendEvent({.name = "FTUE", .subEvent = ToText(NoOfTimeTut), .param1 = "SET_SPIN_DIR"});
    analytics->SendAnalyticEvent_TutorialBall(ToText(NoOfTimeTut) + "3_spin_dir");
    // Checked before the count is raised: with a maximum of 2, completion is reported on the
    // delivery that starts with a count of 1.
    if (NoOfTimeTut + 1 == MaxTimeToShowTut) analytics->SendAnalyticEvent_TutorialComplete("bowl");

    // DirTut is hidden below because no further PointAt call follows in this delivery to replace
    // it.
    Prefs::SetInt(kTaughtKey, ++NoOfTimeTut);
    DirTut->SetActive(false);
    TextBox->SetActive(false);
}

}  // namespace wick::game
