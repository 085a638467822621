// Getting under a catch, holding or dropping it, and what a held one means.

#include "core/game_manager.h"
#include "match/control/in_game_controller.h"
#include "match/control/umpire.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/fielding/fielder.h"
#include "match/fielding/fielder_state_data.h"
#include "match/fielding/fielding_rules.h"
#include "match/fielding/footwork.h"
#include "match/fielding/wicket_keeper.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_manager.h"

namespace wick::game {
namespace {

using enum FIELDER_STATES;

// Counted in fixed steps back from the moment the ball arrives. PrepareCatch sleeps until then,
// and SecondsBeforeClip measures from the same point, so both shift together if this changes.
constexpr int kStepsToPrepare = 52;        // he starts on a catch this long before the ball comes
constexpr float kClipLeadSeconds = 0.25f;  // makes up for a clip's frames being longer than steps
constexpr float kPlainReach = 5;           // metres that he makes up by his last strides
constexpr float kLeapShare = 0.6f;         // of them, covered at once
constexpr float kDroppedReachFactor = 1.3f;
constexpr float kSpillPower = 30;

constexpr std::string_view kInHandEvent = "OnBallCaughtInHandEvent";
constexpr std::string_view kDropEvent = "OnCatchDropBallDropEvent";

// Finds the frame at which a state's clip fires an event. The fallback comes back when the state
// has no row or its row lacks the event, so a caller can pass the frame it already has.
int EventFrame(FIELDER_STATES state, std::string_view eventName, int fallback) {
    const auto& rows = TheGame().m_FielderStateDataList();
    const auto row = std::ranges::find(rows, state, &FielderStateData::m_State);
    if (row == rows.end()) return fallback;
    const auto event = std::ranges::find(row->m_EventList, eventName, &EventFrameInfo::m_EventName);
    return event == row->m_EventList.end() ? fallback : event->m_FrameNo;
}

// A clip whose event is at frame 20 starts 32 steps into the preparation, less a quarter of a
// second. One with its event at frame 52 or later starts at once, since the result never goes
// below zero.
float SecondsBeforeClip(int iFrameDelay) {
    return std::max(kFixedStep * static_cast<float>(kStepsToPrepare - iFrameDelay) - kClipLeadSeconds, 0.0f);
}

// The remainder keeps the index within the three dives: a draw of 7 leaves 1, which is
// CATCH_DIVE_2.
FIELDER_STATES DrawDive() {
    constexpr FIELDER_STATES kDives[] = {CATCH_DIVE_1, CATCH_DIVE_2, CATCH_DIVE_3};
    return kDives[Random::Range(1, 20) % 3];
}

void RollDrop() {
    InGamecontroller& match = TheMatch();
    // The chance now being rolled is counted before the odds are worked out. A drop sets that
    // count back to zero, so it tells how many chances have come since the last drop, while the
    // held ones keep adding up.
    const float chance = DropChance(match.m_FielderAIInfo.m_CatchDropInfo, ++match.iCatchesInInning_Opportunity,
                                    match.iCatchesInInning_Success);
    TheBall().isCatchDropped = Random::Value() < chance;
    if (TheBall().isCatchDropped) {
        ++match.iCatchesInInning_Drop;
        match.iCatchesInInning_Opportunity = 0;
    } else {
        ++match.iCatchesInInning_Success;
    }
}

// The ball can reach somebody, or the rope, while a catch is still being prepared.
bool IsCatchOvertaken() {
    // PrepareCatch asks this after each of its waits, because play goes on while it sleeps.
    const BallScript& ball = TheBall();
    return ball.isBallReadyToCollectByFielder || ball.isBallThrownAtWeeketKeeper || ball.isBallAtWicketKeeper() ||
           ball.isHitToBoundaryLine || TheStriker().isBatsManOut;
}

// Reads the flags as they stand at the moment of the call. The take, the end of the clip and the
// end of the celebration each ask afresh rather than pass a verdict along.
CatchVerdict JudgeThisCatch() {
    const InGamecontroller& match = TheMatch();
    return JudgeCatch({.offTheBat = TheBall().isHitToBat,
                       .isFreeHit = match.isFreeHit,
                       .isNoBall = TheBowlingControls().isNoBall,
                       .umpireFavoursBatsman = match.use_Power_BatMadUmpire,
                       .umpireFavoursBowler = match.use_Power_BallMadUmpire});
}

void TurnDownCatch(CatchVerdict verdict) {
    TheUmpire().setUmpireDecisionTo(verdict == CatchVerdict::NoBall ? UMPIRE_DECISION::NO_BALL
                                                                    : UMPIRE_DECISION::NODDING);
}

void BookCatch() {
    Player_Details& batsman = *TheStriker().BatsmanObject;
    batsman.outStatus = "Caught Out";
    batsman.isOut = true;
    ++TheMatch().WicketCount;
    ++TheBowler().BowlerObject->Wickets;
    // Runs already run on this ball are booked again with a minus sign, since they don't count
    // once he is caught.
    TheStriker().BookRunsTaken(-TheStriker().RunningRuns);
    TheMatch().MarkStrikerOut();
    TheUmpire().setUmpireDecisionTo(UMPIRE_DECISION::OUT);
}

}  // namespace

struct Fielder::CatchPlan {
    FIELDER_STATES state;
    Vec3 point;          // on the ground, beneath the take
    int iFrameDelay;     // of the clip, at which the ball reaches his hands
    float distFromBall;  // what is left to cover when the clip starts

    // These catches are taken beside the body. They keep their clip even when the ball is to be
    // dropped, and PlaceForCatch stands him off to one side for them.
    bool IsSideways() const { return IsDiveCatch(state) || state == CATCH_SIDE; }
};

FIELDER_STATES Fielder::DecideCatchState(Vec3 ballPos, bool bIsBallGrounded, bool bInSimulation) {
    // This turns him as well as choosing, so it is no mere query.
    LookAtTowardsPosition(ballPos);
    const Vec3 fromBall = OnGround(node().Position() - ballPos);
    // The angle is near 0 when the ball is travelling straight at him. For a foreseen catch the
    // height and reach belong to the predicted point, but the velocity is the ball's present one.
    return ChooseCatch({.height = ballPos.y,
                        .reach = fromBall.Length(),
                        .approachAngle = Angle(fromBall, OnGround(TheBall().Velocity())),
                        .distanceToKeeper = Distance(ballPos, TheKeeper().node().Position()),
                        .hasBounced = bIsBallGrounded,
                        .isPredicted = bInSimulation,
                        .isRunning = currentState == MOVE_TOWARDS_BALL});
}

void Fielder::SetCatchStateAfterDelay(int iFrame, Vec3 pos, bool isBallGroundedSimulate) {
    if (Bowler) {
        Shared().MoveBowlerTowardBall = true;
        TheBall().isActivateBowlerAsFielder = true;
        if (!node().IsActive()) TheBowler().setCurrentStateTo(BOWLER_STATES::FIELDER);
    }
    StartRoutine(PrepareCatch(iFrame, pos, isBallGroundedSimulate));
}

Routine Fielder::PrepareCatch(int iFrame, Vec3 pos, bool isBallGroundedSimulate) {
    // With the ball 80 steps away he sleeps for 28; at 52 or fewer he goes on at the end of the
    // frame.
    co_await (iFrame > kStepsToPrepare ? Seconds(static_cast<float>(iFrame - kStepsToPrepare) * kFixedStep)
                                       : EndOfFrame());
    if (IsCatchOvertaken()) co_return;

    // Planned only after the wait, from where he has got to by then and how fast he is running.
    CatchPlan plan = PlanCatch(DecideCatchState(pos, isBallGroundedSimulate, true), pos);
    // With the default tuning the limits are 5 m for a plain catch, 5.5 for a side catch, and 6.5,
    // 8 and 7 for the three dives. Beyond them no drop is rolled, and isCatchNotPossible makes
    // Pursue run straight at the ball.
    if (plan.distFromBall >= kPlainReach + ExtraReach(plan.state)) {
        co_await Seconds(static_cast<float>(plan.iFrameDelay - 1) * kFixedStep);
        LookAtTowardsPosition(TheBall().Position());
        isCatchNotPossible = true;
        co_return;
    }

    // Keeps TryDive from starting a dive of its own during the wait below. Every path from here
    // must reach the line that clears it.
    bFromCatchCoroutine = true;
    if (!isBallGroundedSimulate) RollDrop();
    // A drop from in front of him has its own clip, which lets go at its own frame, so the start
    // has to be timed again.
    if (TheBall().isCatchDropped && !plan.IsSideways()) {
        plan.state = plan.state == CATCH_MID ? CATCH_DROP_2 : CATCH_DROP_1;
        plan.iFrameDelay = EventFrame(plan.state, kDropEvent, plan.iFrameDelay);
    }
    if (const float wait = SecondsBeforeClip(plan.iFrameDelay); wait > 0) co_await Seconds(wait);

    if (IsCatchOvertaken()) {
        // A drop that was rolled but never played must not linger: ReachBall ignores the ball
        // while this flag is set.
        TheBall().isCatchDropped = false;
    } else {
        // Must come before StartCatch, whose step function runs to the point that is set here.
        PlaceForCatch(plan);
        StartCatch(plan.state, isBallGroundedSimulate);
    }
    bFromCatchCoroutine = false;
}

Fielder::CatchPlan Fielder::PlanCatch(FIELDER_STATES firstChoice, Vec3 pos) {
    CatchPlan plan{firstChoice, OnGround(pos), kStepsToPrepare, 0};
    const auto timeIt = [&] {
        plan.iFrameDelay = EventFrame(plan.state, kInHandEvent, plan.iFrameDelay);
        // Takes off the ground he covers before the clip starts: 9 m away at 5 m/s with 0.4 s to
        // go leaves 7 m. It is negative when he would be there early.
        plan.distFromBall = DistanceTo(plan.point) - RunSpeeed * SecondsBeforeClip(plan.iFrameDelay);
    };
    timeIt();
    if (Bowler || IsDiveCatch(plan.state) || plan.distFromBall <= kPlainReach) return plan;

    plan.state = plan.distFromBall > kPlainReach + sideCatchDist ? DrawDive() : CATCH_SIDE;
    timeIt();
    return plan;
}

// Metres beyond kPlainReach. The same figure limits what he may try and sets how far aside he
// stands.
float Fielder::ExtraReach(FIELDER_STATES state) const {
    switch (state) {
        case CATCH_SIDE: return sideCatchDist;
        case CATCH_DIVE_1: return diveDist;
        case CATCH_DIVE_2: return diveDist2;
        case CATCH_DIVE_3: return diveDist3;
        default: return 0;
    }
}

void Fielder::PlaceForCatch(const CatchPlan& plan) {
    Vec3 stand = plan.point;
    float toCover = plan.distFromBall;
    if (plan.IsSideways()) {
        // He stands off to one side, and a little too far off for a drop.
        const float across = plan.point.x - node().Position().x;
        const float reach = ExtraReach(plan.state) * (TheBall().isCatchDropped ? kDroppedReachFactor : 1);
        // The offset points from him towards the ball, so he stops on his own side of it. From x =
        // 1 to a ball at x = 4, a side catch stands him at 3.5, or at 3.35 for a drop. Directly in
        // line there is no side to choose.
        const float offset = across == 0 ? 0 : std::copysign(reach, across);
        stand.x -= offset;
        toCover -= std::abs(offset);
    } else if (IsCatchDropState(plan.state)) {
        const float overrun = plan.state == CATCH_DROP_1 ? 1.2f : 0.4f;
        // Qualified because the member function of the same name would hide the free one.
        stand = wick::MoveTowards(stand, OnGround(TheBall().Position()), overrun);
    }
    NearPointToBall->SetPosition(stand);
    // A dive with 6 m left and an offset of 1.5 has 4.5 to cover: 2.7 at once, and the rest in
    // moveTowardsBallCatch.
    MoveTowards(stand, kLeapShare * std::max(toCover, 0.0f));
}

void Fielder::StartCatch(FIELDER_STATES state, bool isBallGroundedSimulate) {
    BallScript& ball = TheBall();
    // A ball that has already bounced is no longer a catch to be dropped.
    if (ball.isBallGrounded) ball.isCatchDropped = false;
    setCurrentStateTo(state);
    LookAtTowards(ball.node(), true);
    // Claims the ball ahead of the take, so that IsBallTaken stops the others chasing it.
    if (!isBallGroundedSimulate && !ball.isCatchDropped) ball.isBallPickupByFielder = true;
    // Set after the state change, so that this is the function the next steps run.
    _currentState = &Fielder::moveTowardsBallCatch;
}

void Fielder::moveTowardsBallCatch() {
    const Vec3 point = NearPointToBall->Position();
    const float step = RunSpeeedNormal * kFixedStep;
    if (DistanceTo(point) > step) MoveTowards(point, step);

    BallScript& ball = TheBall();
    // Compares distances from the stumps, so a fast ball cannot slip past between two steps: with
    // the point at 40 m, a ball at 39.8 and then 40.3 has arrived.
    const bool hasArrived = Distance(StumpsPosition(), point) <= Distance(StumpsPosition(), ball.Position());
    if (hasArrived && ball.ballTrail->IsActive()) TheBall().StopAndHide();
}

void Fielder::KnockBallBack(float power) {
    BallScript& ball = TheBall();
    // A kinematic body does not answer to forces, so this comes first. The old velocity is then
    // cleared, leaving the power alone to decide how far the ball goes; a power of 0 just lets it
    // fall.
    ball.m_ballRigidbody->SetKinematic(false);
    ball.setBallVelocitToZero();
    ShowBallAt(*DummyballPosition);
    ball.AddForceToBall(power, -node().Forward());
}

void Fielder::OnBallCaughtInHandEvent() {
    BallScript& ball = TheBall();
    if (TheMatch().resetPlayerCalled) return;
    if (ball.isHitToBoundaryLine) {
        // Taken beyond the rope, which is as good as landing there.
        ball.isBallGrounded |= !isBallCollectionNotPossibleOnDive;
        return;
    }
    if (ball.isCatchDropped) return KnockBallBack(0);

    _currentState = nullptr;
    // He dived and missed, so nothing is shown in his hand; the end of the clip gives the ball up.
    if (isBallCollectionNotPossibleOnDive) return;
    if (!ball.isBallPassToFielder) {
        ball.isBallPickupByFielder = true;
        TheCameras().SetCameraSmoothLookAtTarget(node());
        const bool isCleanCatch = !ball.isBallGrounded && currentState != PICK_AND_THROW_CATCH;
        // Only a take that the umpire would give out counts, which also keeps the commentary quiet
        // on a no-ball.
        ball.isCatchTaken = isCleanCatch && JudgeThisCatch() == CatchVerdict::Out;
        if (ball.isCatchTaken && TheGame().IsCommentaryOn()) {
            AudioManager::Instance()->PlayAudio(node(), eAudioSource::VOICE_COMM1, eSoundName::COMMENTARY_CATCHOUT);
        }
    }
    ball.setRendererOff();
    ball.m_ballRigidbody->SetKinematic(true);
    ShowBallInHand(true);
}

void Fielder::OnCatchAnimationCompleteEvent() {
    BallScript& ball = TheBall();
    ShowBallInHand(false);
    if (TheMatch().resetPlayerCalled) return;
    if (isBallCollectionNotPossibleOnDive) return GiveUpBall();
    if (ball.isBallPassToFielder || ball.isHitToBoundaryLine || !ball.isBallReadyToCollectByFielder) return;

    if (!ball.isCatchDropped) return ball.isBallGrounded ? DecideThrowState(true) : CompleteCatch();

    // The ball is loose again, for whoever is nearest.
    activate = bool(Bowler);
    if (Bowler) Shared().fieldingActivated = true;
    if (!Bowler) ResetSimulatedFielderIndexDelayed();
    setCurrentStateTo(IDLE);
    // Until both are cleared, ReachBall turns away anyone who touches the ball.
    ball.isBallReadyToCollectByFielder = ball.isCatchDropped = false;
}

void Fielder::OnCatchDropBallDropEvent() {
    KnockBallBack(kSpillPower);
    _currentState = nullptr;
}

void Fielder::OnCatchDropBallPickEvent() {
    ShowBallInHand(true);
    TheBall().setRendererOff();
    DecideThrowState(true);
    // Cleared only now that he has the ball again, so nobody else could gather it while the clip
    // ran.
    TheBall().isCatchDropped = false;
}

void Fielder::CompleteCatch() {
    const CatchVerdict verdict = JudgeThisCatch();
    // A catch that does not stand gets the umpire's signal and no celebration. One that does is
    // not booked until the celebration ends.
    if (verdict != CatchVerdict::Out) return TurnDownCatch(verdict);
    setCurrentStateTo(CATCH_CELEBRATION);
    ShowBallInHand(true);
}

void Fielder::OnCatchCelebrationOver() {
    // Leaving the state before booking means that a repeated event stops here and cannot count the
    // wicket twice.
    if (currentState != CATCH_CELEBRATION) return;
    setCurrentStateTo(IDLE);
    const CatchVerdict verdict = JudgeThisCatch();
    if (verdict == CatchVerdict::Out)
        BookCatch();
    else
        TurnDownCatch(verdict);
}

}  // namespace wick::game
