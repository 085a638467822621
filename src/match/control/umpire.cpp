// Giving a signal, and choosing what follows it.

#include "match/control/umpire.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/roles.h"
#include "presentation/camera_manager.h"
#include "presentation/state_machine_control.h"
#include "screens/in_game_score.h"

namespace wick::game {
namespace {

using enum UMPIRE_DECISION;

constexpr float kSecondsBetweenSignals = 0.1f;
// HideTextAndMoveOn waits this long between starting the slide and switching the text off; a
// shorter wait would risk cutting the slide short.
constexpr float kTextSlideSeconds = 0.2f;
// For an idle clip of 3 seconds the event fires at 2.8.
constexpr float kIdleEventLead = 0.2f;  // seconds before the end of the idle clip
constexpr const char* kIdleEvent = "OnIdleDecisionComplete";

struct Listeners {
    Event<UMPIRE_DECISION> decisionComplete;
};

void SlideCallOut() {
    if (const Ref<InGameScore> hud = InGameScore::instance()) hud->StopUmpireDecisionAnimation();
}

void HideCall() {
    if (const Ref<InGameScore> hud = InGameScore::instance()) hud->objUmpireDecision->SetActive(false);
}

}  // namespace

Ref<Umpire> Umpire::SharedInstance() {
    return FindShared<Umpire>();
}

Event<UMPIRE_DECISION>& Umpire::OnUmpireDecisionComplete() {
    return PerRun<Listeners>().decisionComplete;
}

void Umpire::OnCreate() {
    InitAnimEvents();
}

// Only his idle state carries the behaviour, so a state entered is a signal ended.
void Umpire::OnEnable() {
    StateMachineControl::StateMachineEnterCallaback().Add(this, [this](anim::Animator& animator, const auto&, int) {
        // The callback is shared by the state machines of other animators too, so those that are
        // not his are filtered out.
        if (&animator == Umpire_Animator.Get()) OnSignalOver();
    });
}

void Umpire::OnDisable() {
    StateMachineControl::StateMachineEnterCallaback().Remove(this);
}

// Closes a delivery that was handed to him without a signal.
void Umpire::InitAnimEvents() {
    for (const anim::ClipRef& clip : Umpire_Animator->Clips()) {
        if (clip->name != "Umpire@Idle") continue;
        // Clearing first keeps a clip that was set up before from carrying the event twice.
        clip->ClearEvents();
        clip->AddEvent(AnimEventListener::AnimOver(clip->length - kIdleEventLead, kIdleEvent, node()));
    }
}

void Umpire::OnAnimOver(const std::string& strParam) {
    // The work is deferred out of the animation callback, and OnIdleDecisionComplete checks the
    // state again because a signal may have been asked for in between.
    if (currentDecision == IDLE && strParam == kIdleEvent) CallAfter(0, [this] { OnIdleDecisionComplete(); });
}

void Umpire::UmpireStart() {
    setUmpireDecisionTo(IDLE);
    node().SetPosition(OnGround(node().Position()));
}

// Starts a signal, or ends the chain when given IDLE. Moving from one signal straight to the next
// raises no event, so NO_BALL, FREE_HIT, IDLE reports FREE_HIT alone. IDLE on top of IDLE changes
// nothing in the match.
void Umpire::setUmpireDecisionTo(UMPIRE_DECISION decision) {
    const UMPIRE_DECISION previous = std::exchange(currentDecision, decision);
    Umpire_Animator->SetInteger("UmpireDecision", ToInt(decision));
    if (decision == IDLE) {
        if (previous == IDLE) return;
        OnUmpireDecisionComplete()(previous);
        return CloseDecision();
    }

    InGamecontroller& match = TheMatch();
    // Later signals of a chain find the state already entered and skip this.
    if (match.currentState != INGAME_STATES::UMPIRE_DECISION) {
        match.setCurrentInGameStateTo(INGAME_STATES::UMPIRE_DECISION);
        TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_UMPIRE_DECISION);
    }
    // Booking comes after the state change, since a referral schedules a further state, and before
    // the HUD animation, since it picks the text that is shown.
    Book(decision);
    if (const Ref<InGameScore> hud = InGameScore::instance()) hud->StartUmpireDecisionAnimation();
    match.isDisplayHud = false;
}

// The old decision stays current during the wait, and the waiting flag keeps IsDeciding true, so
// the idle clip cannot close the delivery in the gap. A striker given out is marked at once, not
// when the signal starts.
void Umpire::setUmpireDecisionAfter(UMPIRE_DECISION decision, float sec) {
    SlideCallOut();
    if (decision == OUT) TheMatch().MarkStrikerOut();
    bWaitingForDelayedUmpireDecision = true;
    stopCoroutine = false;
    StartRoutine(DecideAfter(decision, sec));
}

Routine Umpire::DecideAfter(UMPIRE_DECISION decision, float sec) {
    co_await Seconds(sec);
    HideCall();
    co_await EndOfFrame();
    // Cleared even when the decision was cancelled; otherwise IsDeciding would stay true and the
    // idle clip could not close the delivery.
    bWaitingForDelayedUmpireDecision = false;
    if (!stopCoroutine) setUmpireDecisionTo(decision);
}

void Umpire::OnSignalOver() {
    switch (currentDecision) {
        case IDLE: return OnIdleDecisionComplete();
        case SIX:
        case FOUR: return FollowBoundary();
        case OUT:
        case NODDING: return FollowAppeal();
        case NO_BALL: return FollowNoBall();
        case BYE:
        case LEG_BYE: return FollowByes();
        case FREE_HIT: return setUmpireDecisionTo(IDLE);
        case WIDE:
            if (!FollowWithByes()) setUmpireDecisionTo(IDLE);
            // Cleared last, so listeners told of a closing WIDE still see the flag. Once it is
            // down, a later signal of the same ball does not lead back to WIDE.
            TheBall().isWideBall = false;
            return;
        case THIRD_UMPIRE:
        case POWER_PLAY: return;
    }
}

void Umpire::FollowWith(UMPIRE_DECISION decision) {
    setUmpireDecisionAfter(decision, kSecondsBetweenSignals);
}

// False when no runs were taken without the bat.
bool Umpire::FollowWithByes() {
    const std::optional<UMPIRE_DECISION> byes = TheStriker().ByesToSignal();
    if (byes) FollowWith(*byes);
    return byes.has_value();
}

void Umpire::FollowBoundary() {
    showFourDecision = showSixDecision = false;
    // The free-hit flag is left set here, because BookFreeHit consumes it and reads it to tell
    // whether the no-ball has been dealt with.
    if (showFreeHitDecision)
        FollowWith(FREE_HIT);
    else if (TheBall().isWideBall)
        FollowWith(WIDE);
    else
        setUmpireDecisionTo(IDLE);
}

void Umpire::FollowAppeal() {
    if (showFreeHitDecision) {
        // BookFreeHit does not take the ball back when the flag was already set, so an appeal on a
        // no-ball has to do it here.
        UncountBallFaced();
        FollowWith(FREE_HIT);
    } else if (TheBall().isWideBall) {
        FollowWith(WIDE);
    } else if (!FollowWithByes()) {
        setUmpireDecisionTo(IDLE);
    }
}

// Picks the next signal by priority. A no-ball hit for four runs NO_BALL, FOUR, FREE_HIT, IDLE:
// the four goes first and FollowBoundary then finds the free-hit flag still set.
void Umpire::FollowNoBall() {
    // This no-ball has now been signalled; left set, the flag would make a later booking of the
    // same ball count it again.
    TheBowlingControls().isNoBall = false;
    if (showFourDecision) return FollowWith(FOUR);
    if (showSixDecision) return FollowWith(SIX);
    if (showFreeHitDecision) return FollowWith(FREE_HIT);
    if (FollowWithByes()) return;

    if (std::exchange(ShoulderNoBall, false))
        FollowWith(IDLE);
    else
        setUmpireDecisionTo(IDLE);
}

void Umpire::FollowByes() {
    if (!showFourDecision) return setUmpireDecisionTo(IDLE);
    // A no-ball not yet signalled turns into a free hit here, so leg byes that reach the rope run
    // LEG_BYE, FOUR, FREE_HIT.
    if (std::exchange(TheBowlingControls().isNoBall, false)) showFreeHitDecision = true;
    FollowWith(FOUR);
}

void Umpire::OnIdleDecisionComplete() {
    if (TheMatch().currentState == INGAME_STATES::UMPIRE_DECISION && !IsDeciding()) CloseDecision();
}

void Umpire::CloseDecision() {
    // The end of a signal and the idle clip's event can both ask for this; the second request is
    // dropped while the first runs, so the match moves on once.
    if (!closing.IsRunning()) closing = StartRoutine(HideTextAndMoveOn());
}

Routine Umpire::HideTextAndMoveOn() {
    SlideCallOut();
    co_await Seconds(kTextSlideSeconds);
    HideCall();

    InGamecontroller& match = TheMatch();
    // Read before CheckGameStatus, which may change the match's state. If it does, the test below
    // leaves that state alone instead of overwriting it with the next delivery's.
    const bool isOut = TheStriker().isBatsManOut;
    if (isOut) match.CheckGameStatus();
    if (match.currentState != INGAME_STATES::UMPIRE_DECISION) co_return;
    match.setCurrentInGameStateTo(isOut ? INGAME_STATES::BATSMAN_EXIT_GROUND : INGAME_STATES::BOWLER_RETURN_BACK);
}

}  // namespace wick::game
