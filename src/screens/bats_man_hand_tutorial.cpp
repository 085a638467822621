/*
 * Runs the batting lesson as a set of flags checked on every update. The movement and shot hints
 * are raised from outside through startMovTut and ReadyToball, while the loft hint follows from
 * answering the movement hint. Each update reads touches first, then shows or clears hints, then
 * advances the swipe hint's timer. A pending hint holds the match through the stored holdingMatch
 * value and a time scale of 0; once none is pending, both are put back. Completed steps are kept
 * in the preferences, and the lesson finishes when they reach MaxTimeToShowTut.
 */
#include "screens/bats_man_hand_tutorial.h"

#include "core/firebase_analytics_manager.h"
#include "core/game_manager.h"
#include "core/vk_analytics_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/per_run.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/roles.h"
#include "menus/pop_up_manager.h"
#include "menus/utility.h"
#include "screens/touch_area.h"

namespace wick::game {
namespace {

constexpr char kStepsKey[] = "NoOfTutorialBallsHit";
constexpr char kShotEvent[] = "Desired_Shot_Direction";
constexpr float kBeat = 0.05f;       // seconds of play between one hint and the next
constexpr float kFullLength = 7.6f;  // metres from the batsman; a ball that pitches nearer is to be driven

// Used as indices into TextToShow, so the order here must match the order of the texts there.
enum HintText { kMovement, kLoft, kSwipe, kTap };

// One a run, so that a game started again in the same process finds its own.
Ref<BatsManHandTutorial>& TheInstance() {
    struct Holder {
        Ref<BatsManHandTutorial> instance;
    };
    return PerRun<Holder>().instance;
}

bool IsClockStopped() {
    return Time::Scale() == 0;
}

}  // namespace

Ref<BatsManHandTutorial> BatsManHandTutorial::Instance() {
    return TheInstance();
}

void BatsManHandTutorial::OnCreate() {
    TheInstance() = this;
}

void BatsManHandTutorial::OnFirstFrame() {
    // ReadTouch unpacks this array by position as loft, left and right, so the order matters.
    touchAreas = {LoftButton->Get<TouchArea>(), LeftButton->Get<TouchArea>(), RightButton->Get<TouchArea>()};
    NoOfTimeToShow = Prefs::GetInt(kStepsKey);
    // The value lives in the preferences, so a run that ended during a hint could have left it at
    // 1.
    holdingMatch.Set(0);
}

void BatsManHandTutorial::OnPause(bool paused) {
    if (paused) GameWaspaused = true;
}

bool BatsManHandTutorial::IsTeaching() const {
    return StartTutorial && HasStepsLeft() && TheMatch().isPlayerBatting;
}

void BatsManHandTutorial::OnUpdate() {
    // Its hints lie above the menus, so they step aside for the pause menu.
    cam->SetActive(!PopUpManager::IsPauseMenuActive());
    // While the pause menu is up, touches, hints and the swipe timer all stand still.
    if (!cam->IsActive()) return;

    const InGamecontroller& match = TheMatch();
    if (match.currentState == INGAME_STATES::SHOW_PITCH) ActivateLoft = false;
    if (HasStepsLeft() && match.isPlayerBatting) {
        StartTutorial = true;
        TheBowler().bowlerType = eBowlingStyle::FAST;
    }
    // Touches come before the hints, so that a hint answered in this frame is already cleared when
    // UpdateHints decides what to show and whether to release the match.
    ReadTouch();
    if (match.currentState == INGAME_STATES::READY_TO_PLAY || match.currentState == INGAME_STATES::START_BOWLING) {
        UpdateHints();
    }
    UpdateCoolDown();
    ShowDiagnostics();
}

/// The first touch after a pause is the one that closed the pause menu, and answers nothing.
bool BatsManHandTutorial::TakeAnswer() {
    // The exchange clears the flag as it reads it: the first touch after a pause gets false, the
    // next one true.
    return !std::exchange(GameWaspaused, false);
}

void BatsManHandTutorial::ReadTouch() {
    const auto& [loft, left, right] = touchAreas;
    if (loft->WentDown()) AnswerLoftHint();
    if (left->WentDown()) AnswerTapHint(true);
    if (right->WentDown()) AnswerTapHint(false);
}

void BatsManHandTutorial::AnswerLoftHint() {
    SendLessonEvents("Loft", "2_loft");
    // TakeAnswer stands first so that it uses up the pause flag even when a later condition fails.
    // The touch counts only once UpdateHints has stopped the clock for this hint.
    if (!TakeAnswer() || !IsTeaching() || !StartLoftTut || !IsClockStopped()) return;
    Utility::SetTimeScale(1);
    LoftTut->SetActive(false);
    StartLoftTut = false;
    ActivateLoft = true;
}

void BatsManHandTutorial::AnswerTapHint(bool left) {
    CountStep();
    for (const Ref<Node>& hint : {TapImage, Tap1TutHand, Tap2TutHand}) hint->SetActive(false);
    // Clearing Once lets the next shot hint set itself up again.
    ReadyToball = Once = GameWaspaused = false;
    // The count is compared before it is raised, so only the first answer sees 0. The right area
    // then plays BottomRightButton, and StraightShot on later answers; the left area plays
    // BottomLeftButton each time.
    const bool firstTap = TappinfCount++ == 0;
    if (left) {
        TheStriker().BottomLeftButton();
    } else {
        firstTap ? TheStriker().BottomRightButton() : TheStriker().StraightShot();
    }
}

void BatsManHandTutorial::UpdateHints() {
    UpdateMovementHint();

    LoftTut->SetActive(IsTeaching() && StartLoftTut);
    if (LoftTut->IsActive()) {
        HoldMatch(kLoft);
        Utility::SetTimeScale(0);
    }

    const bool shotHintDue = IsTeaching() && ReadyToball;
    if (shotHintDue) TheGame().controlCount != 0 ? ShowTapHint() : ShowSwipeHint();
    // Releasing sets the time scale to 1, so it must wait until no hint is pending, or it would
    // undo the stop that a hint has just made.
    if (!shotHintDue && !startMovTut && !StartLoftTut) ReleaseMatch();
    if (!HasStepsLeft()) Finish();
}

void BatsManHandTutorial::UpdateMovementHint() {
    MovementTut->SetActive(IsTeaching() && startMovTut);
    if (!MovementTut->IsActive()) return;
    HoldMatch(kMovement);
    Utility::SetTimeScale(0);
    // The hint points at the arrows, which take the tap for themselves.
    if (!Input::PointerUpOnAnything() || !TakeAnswer()) return;

    SendLessonEvents("Tap_Arrow", "1_tap_arrow");
    // The clock has to run again before the loft hint is scheduled, because kBeat is measured in
    // play time.
    Utility::SetTimeScale(1);
    Log::Info("Here 11");
    MovementTut->SetActive(false);
    startMovTut = false;
    CallAfter(kBeat, [this] { StartLoftTutDelay(); });
}

void BatsManHandTutorial::StartLoftTutDelay() {
    StartLoftTut = true;
    TextHolder->SetActive(true);
    textTut->text = TextToShow[kLoft];
}

void BatsManHandTutorial::ShowTapHint() {
    HoldMatch(kTap);
    TapImage->SetActive(true);
    // The lines above repeat on every frame; what follows is done once per hint, until the answer
    // clears Once.
    if (std::exchange(Once, true)) return;
    const bool firstTap = TappinfCount == 0;
    LeftButton->SetActive(firstTap);
    RightButton->SetActive(!firstTap);
    (firstTap ? Tap1TutHand : Tap2TutHand)->SetActive(true);
    Utility::SetTimeScale(0);
}

void BatsManHandTutorial::ShowSwipeHint() {
    HoldMatch(kSwipe);
    if (!std::exchange(Once, true)) {
        // The clock stops one beat after the hint appears, not at once. The call has a name so
        // that CloseShotHint can cancel it; if it fired after the hint had closed, it would stop
        // the clock with nothing left to answer.
        CallAfter(kBeat, "DelayTimeStop", [] { Utility::SetTimeScale(0); });
        HandTutorial->SetActive(true);
        CalculateBestHandShot();
        TheMatch().isLaftShot = TheStriker().isEnableSwipeHandler = true;
        PassedLastFatue = CoolDownToSelectShot = false;
        DelayTime = 0;
        DoneSecondTut = true;
    }
    // After a pause, a release of the pointer closes the hint without waiting for the timer in
    // UpdateCoolDown.
    if (Input::PointerUp() && (GameWaspaused || CoolDownToSelectShot)) {
        SendLessonEvent(kShotEvent);
        CloseShotHint();
    }
}

void BatsManHandTutorial::CalculateBestHandShot() {
    // Picks the direction of the hand's animation from the ball's length and spin. A ball pitching
    // 7 m away gives Ver -1 whatever its spin; at 9 m, a spin direction of 0 gives Hor 0 and Ver
    // 1, while a direction of 3 is clamped to Hor 1 and gives Ver 0.
    const bool full = Distance(BallCursor->Position(), Player->Position()) < kFullLength;
    const int across = std::clamp(TheBowlingControls().ballSpinDirection, -1, 1);
    AnimHand->SetInteger("Hor", across);
    AnimHand->SetInteger("Ver", full ? -1 : across == 0 ? 1 : 0);
}

// Counted in frames, because the clock is stopped.
void BatsManHandTutorial::UpdateCoolDown() {
    // The addition stands behind DoneSecondTut, so time is counted only after a swipe hint has
    // been set up.
    if (DoneSecondTut && (DelayTime += kFixedStep) >= 1) {
        CoolDownForSelectShotToHit();
        DoneSecondTut = false;
    }
    // If a release has already closed the hint, PassedLastFatue is true and the timer running out
    // does not count a second step.
    if (!CoolDownToSelectShot || PassedLastFatue) return;

    SendLessonEvents(kShotEvent, "3_shot_direction");
    // Tested before CloseShotHint raises the count: with a maximum of 3, this holds when two steps
    // are already complete.
    if (NoOfTimeToShow + 1 == MaxTimeToShowTut) {
        FirebaseAnalyticsManager::SharedInstance()->SendAnalyticEvent_TutorialComplete("bat");
    }
    CloseShotHint();
    Log::Info("here");
}

// Leaves the clock alone, because the callers stop it at different moments: the swipe hint does so
// one beat later.
void BatsManHandTutorial::HoldMatch(int text) {
    TextHolder->SetActive(true);
    textTut->text = TextToShow.at(text);
    holdingMatch.Set(1);
}

void BatsManHandTutorial::ReleaseMatch() {
    holdingMatch.Set(0);
    Utility::SetTimeScale(1);
    HandTutorial->SetActive(false);
    TextHolder->SetActive(false);
}

void BatsManHandTutorial::CountStep() {
    // The new count is stored at once, so OnFirstFrame picks the lesson up from here in a later
    // run.
    Prefs::SetInt(kStepsKey, ++NoOfTimeToShow);
    Utility::SetTimeScale(1);
    Log::Info("Here 10");
    if (!HasStepsLeft()) Finish();
}

void BatsManHandTutorial::CloseShotHint() {
    CountStep();
    CancelCall("DelayTimeStop");
    HandTutorial->SetActive(false);
    ReadyToball = Once = GameWaspaused = false;
    PassedLastFatue = true;
}

// A hint left pending would hold the match for good.
void BatsManHandTutorial::Finish() {
    StartTutorial = ReadyToball = startMovTut = StartLoftTut = false;
    for (const Ref<Node>& hint : {MovementTut, LoftTut, HandTutorial, TapImage, TextHolder}) hint->SetActive(false);
    holdingMatch.Set(0);
}

void BatsManHandTutorial::SendLessonEvent(const std::string& name) const {
    VKAnalyticsManager::SendEvent({.name = "FTUE", .subEvent = ToText(NoOfTimeToShow), .param1 = name});
}

void BatsManHandTutorial::SendLessonEvents(const std::string& name, const std::string& suffix) const {
    SendLessonEvent(name);
    // The count is that of the steps completed so far, so events go out before CountStep raises
    // it. The loft answer of a player with no completed steps sends "0" + "2_loft", that is
    // "02_loft".
    FirebaseAnalyticsManager::SharedInstance()->SendAnalyticEvent_TutorialBat(ToText(NoOfTimeToShow) + suffix);
}

// For whoever works on the lesson: show the two texts in its layout.
void BatsManHandTutorial::ShowDiagnostics() {
    if (!Helper->IsLive()) return;
    Helper->text = fmt::format("{}/{}/0", ToText(StartTutorial), ToText(GameWaspaused));
    herlper->text =
        fmt::format("{}/{}/ReadyToball:-{}/StartTutorial{}/NoOfTimeToShow{}", ToText(PassedLastFatue),
                    ToText(TheMatch().showBattingtutorial), ToText(ReadyToball), ToText(StartTutorial), NoOfTimeToShow);
}

}  // namespace wick::game
