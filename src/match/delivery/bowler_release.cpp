// The delivery stride: from the run-up clip's cue to the ball leaving the hand and going into the book.

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "match/control/in_game_controller.h"
#include "match/control/umpire.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/delivery/runner.h"
#include "match/roles.h"
#include "presentation/audio_manager.h"

namespace wick::game {
namespace {

// Seconds.
constexpr float kSoundBeforeRelease = 0.4f;
constexpr float kFollowThrough = 0.5f;

// Has to run before BookDelivery, which reads isNoBall to decide whether the ball costs a run.
void ForgiveBoostedNoBall() {
    if (TheMatch().use_Power_SpeedBall || TheMatch().use_Power_BallMadUmpire) TheBowlingControls().isNoBall = false;
}

}  // namespace

void BowlerScript::EnterThrow() {
    _currentState = &BowlerScript::throwBall;
    TheStriker().RunningRuns = 0;
    TheMatch().AIRunDecision = false;
    TheMatch().setCurrentInGameStateTo(INGAME_STATES::READY_TO_PLAY);
    // Opens the stride for exactly one release: throwBall needs this flag as well as ThrowBall,
    // which the routine started below sets when its wait is over.
    releaseBall = true;
    StartRoutine(waitToThrowBall(IsSpinner() ? kSpinTimeToThrow : TimeToThrow));
    ForgiveBoostedNoBall();
    TheRunner().setCurrentStateTo(BATSMAN_STATES::RUNNER_RUNUP);
}

Routine BowlerScript::waitToThrowBall(float sec) {
    if (IsBattingLessonDue()) {
        co_await Seconds(sec);
    } else {
        // The sound falls inside the wait. A spinner's 1.68 seconds split into 1.28 before it and
        // 0.4 after it. A wait shorter than 0.4 plays the sound at once and still lasts 0.4.
        if (sec > kSoundBeforeRelease) co_await Seconds(sec - kSoundBeforeRelease);
        const auto effort = IsSpinner() ? eSoundName::BOWLING_ACTION_1 : eSoundName::BOWLING_ACTION_2;
        AudioManager::Instance()->PlayAudio(TheBall().node(), eAudioSource::SFX, effort);
        co_await Seconds(kSoundBeforeRelease);
    }
    TheStriker().isBattingPos = false;
    ThrowBall = true;
}

void BowlerScript::throwBall() {
    // This handler runs every frame of the stride. Clearing both flags below keeps the next frame
    // from releasing and booking a second ball.
    if (!releaseBall || !ThrowBall) return;

    // Repeated from EnterThrow in case one of the two boosts was switched on during the stride.
    ForgiveBoostedNoBall();
    CreateBall();
    ThrowBall = false;
    releaseBall = false;
    TheMatch().showLaftButton = false;
    CallAfter(kFollowThrough, [this] { DelayBowlerToFielder(); });
}

void BowlerScript::DelayBowlerToFielder() {
    setCurrentStateTo(BOWLER_STATES::BODY_SETTLEMENT_1);
}

void BowlerScript::CreateBall() {
    // Swipes are accepted only from the release on, and not at all in button mode; QueueShot turns
    // them off again once a shot is chosen.
    if (!TheGame().isButtonMode) TheStriker().isEnableSwipeHandler = true;
    BallInHand->SetEnabled(false);
    TheBall().Release(*BallReleasePosition);
    BookDelivery();
}

void BowlerScript::BookDelivery() {
    InGamecontroller& match = TheMatch();
    // Counts every release, no-balls included; BallsTypeList gets one entry for each as well.
    ++match.NoOfBallsThrown;
    match.Once = false;
    match.resetPlayerCalled = false;

    // A no-ball for height is booked when the umpire calls it.
    if (!TheBowlingControls().isNoBall || TheUmpire().ShoulderNoBall) {
        match.BallsTypeList.push_back(BALL_TYPE::GOOD_BALL);
        return;
    }
    // The one penalty run goes into three tallies: the bowler's extras, the match extras and the
    // batting total. A total of 45 becomes 46 before the ball has been played.
    match.BallsTypeList.push_back(BALL_TYPE::NO_BALL);
    match.isFacedBallOwed = true;
    if (BowlerObject) ++BowlerObject->BowlerExtras;
    ++match.TotalGameExtras;
    ++match.CurrentMatchRuns;
    match.setOverDetailsData(false);
}

}  // namespace wick::game
