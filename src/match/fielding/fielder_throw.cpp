// Picking the ball up and returning it to the keeper.

#include "match/control/in_game_controller.h"
#include "match/fielding/fielder.h"
#include "match/fielding/fielding_rules.h"
#include "match/fielding/footwork.h"
#include "match/fielding/wicket_keeper.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_system2.h"

namespace wick::game {
namespace {

using enum FIELDER_STATES;

constexpr float kShuffleStep = 0.02f;  // metres towards the ball while he bends for it
constexpr float kPastHim = 0.3f;       // metres; a ball that has got this far is in his hands
constexpr float kTossUpSpeed = 15;

// A speed of 0.4 is a flight of 2.5 seconds and one of 1.2 is about 0.8 seconds, so the lower
// number gives the slower ball.
struct Lob {
    float speed;  // flights a second
    float height;
};

constexpr Lob kFlatThrow{1.2f, 1.5f};
constexpr Lob kBowlersThrow{1.3f, 1.5f};

// None for a flat throw.
std::optional<Lob> HighThrowOf(FIELDER_STATES state) {
    switch (state) {
        case PICK_AND_THROW_MEDIUM: return Lob{0.7f, 5};
        case PICK_AND_THROW_CATCH: return Lob{0.4f, 9};
        case PICK_AND_THROW_LONG:
        case BOUNDARY_SAVE_2:
        case SKID_AND_GRAB_1: return Lob{0.4f, 15};
        default: return std::nullopt;
    }
}

}  // namespace

// Settles how he returns the ball, and so which lob OnBallThrow later reads back from
// currentState. The old state is needed for isAfterLowDive, so it must be read before
// setCurrentStateTo replaces it.
void Fielder::DecideThrowState(bool bIsOnCatch) {
    BallScript& ball = TheBall();
    const FIELDER_STATES state = ChooseThrow({.ballHeight = ball.Position().y,
                                              .distanceToKeeper = DistanceTo(TheKeeper().node().Position()),
                                              .distanceToStumps = DistanceTo(StumpsPosition()),
                                              .isInHand = bIsOnCatch,
                                              .isAfterLowDive = currentState == DIVE_FEET_1});
    // A ball slower than ballMagnitude is hidden at once for this throw alone; for the others
    // nothing here hides it.
    if (state == PICK_AND_THROW_SHORT && ball.Velocity().Length() < ballMagnitude) ball.setRendererOff();
    setCurrentStateTo(state);
    if (bIsOnCatch) ball.isBallPickupByFielder = true;
}

void Fielder::PickAndThrow() {
    BallScript& ball = TheBall();
    if (ball.isBallPickupByFielder) return;

    if (DistanceTo(ball.Position()) > 0.1f && !ball.isBallThrownAtWeeketKeeper) {
        MoveTowards(OnGround(ball.Position()), kShuffleStep);
    }
    // The wait ends when he is at least 0.3 metres nearer the stumps than the ball is: with him 20
    // metres away, a ball at 20.2 is left alone and one at 20.4 is stopped.
    if (DistanceTo(StumpsPosition()) > Distance(ball.Position(), StumpsPosition()) - kPastHim) return;
    TheBall().StopAndHide();
    // A ball that the keeper has passed back is no fielding pick-up, so it is stopped without
    // being booked as one.
    if (!ball.isBallPassToFielder) ball.isBallPickupByFielder = true;
}

void Fielder::OnBallPick() {
    if (TheMatch().resetPlayerCalled) return;
    if (!TheBall().isBallPassToFielder) TheBall().isBallPickupByFielder = true;
    ShowBallInHand(true);
    TheBall().StopAndHide();
}

void Fielder::OnBallThrow() {
    // The drawn ball leaves his hand even when play is over, so this comes before the early
    // return.
    ShowBallInHand(false);
    if (TheMatch().resetPlayerCalled || !TheMatch().IsPlayLive()) return;

    BallScript& ball = TheBall();
    ShowBallAt(*DummyballPosition);
    ball.isBallThrownAtWeeketKeeper = true;
    TheKeeper().SetSelectedStumpingPosition(*this);

    // The lob must be set before StartThrowCollectionAnimation, which times the keeper's take by
    // the ball's speed. The flag raised above must still be up when that take falls due, or it is
    // dropped.
    const std::optional<Lob> high = HighThrowOf(currentState);
    const Lob lob = high.value_or(Bowler ? kBowlersThrow : kFlatThrow);
    ball.setNearLobTrajectoryVariables(lob.speed, lob.height);
    if (Bowler && !high) CameraSystem2::Instance()->ThrownByBowler = true;

    TheKeeper().StartThrowCollectionAnimation();
    TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
}

void Fielder::OnCatchCelebrationThrowBall() {
    ShowBallInHand(false);
    TheBall().isHitToBoundaryLine = true;  // the ball is dead, and must not score if he tosses it up over the rope
    ShowBallAt(*DummyballPosition);
    TheBall().ThrowBallInDirection(kUp, kTossUpSpeed);
}

}  // namespace wick::game
