#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "match/control/umpire_decision.h"
#include "match/delivery/anim_event_listener.h"

namespace wick::anim {
class Animator;
}

namespace wick::game {

// Every outcome that is signalled reaches the score through the umpire. A decision is booked when its signal starts;
// when the signal ends he goes on to the next of the chain (a no-ball's free hit, say) or lets the match move on.
class Umpire : public Component, public AnimEventReceiver {
public:
    static Ref<Umpire> SharedInstance();

    // Raised with the last decision of a chain.
    static Event<UMPIRE_DECISION>& OnUmpireDecisionComplete();

    void setUmpireDecisionTo(UMPIRE_DECISION decision);
    void setUmpireDecisionAfter(UMPIRE_DECISION decision, float sec);
    void UmpireStart();
    void Save_UmpireRuns();
    // Takes back from the striker a ball that he was counted at its pitching, once it is called wide or no ball.
    static void UncountBallFaced();

    // Whether a signal is being given or has been asked for.
    bool IsDeciding() const { return currentDecision != UMPIRE_DECISION::IDLE || bWaitingForDelayedUmpireDecision; }

    Ref<anim::Animator> Umpire_Animator;
    UMPIRE_DECISION currentDecision = UMPIRE_DECISION::IDLE;
    bool showFreeHitDecision = false;  // each show flag: that signal is to follow the current one
    bool showFourDecision = false;
    bool showSixDecision = false;
    bool ShoulderNoBall = false;  // the no-ball is for height, and was not counted at the release
    bool bWaitingForDelayedUmpireDecision = false;
    bool stopCoroutine = false;  // cancels the delayed decision

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimOver(const std::string& strParam) override;
    void InitAnimEvents();

    // Booking a decision: umpire_booking.cpp.
    void Book(UMPIRE_DECISION decision);
    void BookOut();
    void BookNoBall();
    void BookWide();
    void BookNotOut();
    void BookFreeHit();
    void SetVariablesOnNoBall();

    // The end of a signal.
    void OnSignalOver();
    void FollowBoundary();
    void FollowAppeal();
    void FollowNoBall();
    void FollowByes();
    void FollowWith(UMPIRE_DECISION decision);
    bool FollowWithByes();
    void OnIdleDecisionComplete();
    void CloseDecision();
    Routine DecideAfter(UMPIRE_DECISION decision, float sec);
    Routine HideTextAndMoveOn();

    RoutineHandle closing;
};

}  // namespace wick::game
