// Running between the wickets. Each crease has three triggers: where the bat is grounded, the line that scores the
// run, and the end where the batsman stops.

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/crease_points.h"
#include "match/delivery/runner.h"
#include "match/delivery/scene_tags.h"
#include "match/fielding/fielder.h"
#include "match/roles.h"
#include "presentation/camera_manager.h"

namespace wick::game {
namespace {

using enum BATSMAN_STATES;

constexpr int kMostRuns = 4;
constexpr float kWalkAsideSpeed = 1.5f;

// The animator's "RunningState".
constexpr int kStanding = 0;
constexpr int kRunning = 1;
constexpr int kGroundingBat = 2;
constexpr int kTurningBack = 3;
constexpr int kWalkingAside = 6;

int OwnCreasePoint() {
    return crease::StrikersStart(TheMatch().isLeftSideBowler);
}

// At his own height, so that he does not tip as he turns to it.
Vec3 CreasePoint(int index, const Node& batsman) {
    return TheMatch().RunPositons.at(index)->Position().WithY(batsman.Position().y);
}

// A wicket, or a catch that will be one, ends the running: what was run before it decides the ends.
bool IsBallDead(const BatsmanScript& striker) {
    return striker.isBatsManOut || TheBall().isCatchTaken;
}

}  // namespace

void BatsmanScript::EnterRun() {
    if (_currentState == &BatsmanScript::run || RunningRuns >= kMostRuns) return;
    // A run turned back still goes home, but no other begins once the ball is dead.
    const bool isDead = IsBallDead(*this);
    if (isDead && !runCancel) return;

    _currentState = &BatsmanScript::run;
    ++TheMatch().tempcountrun;
    Player->SetInteger("RunningState", kRunning);
    Player->SetInteger("BattingState", 0);
    PlayerBody->SetLocalRotation({});
    SetBatsmanColliderEnable(true);

    currentRunIndex = crease::Opposite(currentRunIndex == -1 ? OwnCreasePoint() : currentRunIndex);
    node().LookAt(CreasePoint(currentRunIndex, node()));
    insideCrease = false;
    isBatsmanAtCreaseEndLine = false;
    isBatsmanAtKeeperEnd = crease::IsAtKeepersEnd(currentRunIndex);
    // Past the rope the boundary stands for all the running, and a dead ball for what was run before it, so neither a
    // run begun nor a turn back changes ends.
    if (!TheBall().isHitToBoundaryLine && !isDead) isStrikeChanged = !isStrikeChanged;
    CreaseLineAtWK->SetActive(isBatsmanAtKeeperEnd);
    CreaseLineAtUmpire->SetActive(!isBatsmanAtKeeperEnd);

    TheRunner().setCurrentStateTo(RUN);
    TheCameras().BatsManRunningCamera->SetEnabled(true);
    if (!Fielder::Shared().IsAnyoneSent()) Fielder::Shared().MoveBowlerTowardBall = true;
}

// A batsman who is put back in his crease must not be taken for one who has run there.
void BatsmanScript::HideCreaseLines() {
    CreaseLineAtWK->SetActive(false);
    CreaseLineAtUmpire->SetActive(false);
}

void BatsmanScript::run() {
    MoveForward(TheRunner().runMoveSpeed);
}

void BatsmanScript::creaseBatAction() {
    MoveForward(TheRunner().runMoveSpeed);
}

void BatsmanScript::EnterCreaseBat() {
    _currentState = &BatsmanScript::creaseBatAction;
    Player->SetInteger("RunningState", kGroundingBat);
    TheRunner().setCurrentStateTo(CREASE_BAT);
}

void BatsmanScript::EnterCancelRun() {
    if (_currentState != &BatsmanScript::run || insideCrease) return;

    _currentState = &BatsmanScript::cancelRun;
    runCancel = true;
    Player->SetInteger("RunningState", kTurningBack);
    PlayerBody->SetLocalRotation({});
    TheRunner().setCurrentStateTo(CANCEL_RUN);
}

void BatsmanScript::CancelRunAnimComplete() {
    if (currentState == CANCEL_RUN) setCurrentStateTo(RUN);
}

void BatsmanScript::EnterRunnerStand() {
    _currentState = &BatsmanScript::runnerStand;
    Player->SetInteger("RunningState", kStanding);
    Player->SetInteger("IdleState", 0);
    PlayerBody->SetEuler(crease::FacingDownThePitch(currentRunIndex));
    TheRunner().setCurrentStateTo(RUNNER_STAND);
}

void BatsmanScript::OnTriggerEnter(physics::Collider& zone) {
    if (zone.HasTag(tag::kCreasePoint)) {
        const bool betweenWickets = _currentState == &BatsmanScript::run || _currentState == &BatsmanScript::cancelRun;
        if (betweenWickets) setCurrentStateTo(CREASE_BAT);
    } else if (zone.HasTag(tag::kCreaseLineAtKeeper) || zone.HasTag(tag::kCreaseLineAtUmpire)) {
        CrossCreaseLine(zone.HasTag(tag::kCreaseLineAtKeeper));
    } else if (zone.HasTag(tag::kCreaseEnd) && currentState != IDLE_STAND) {
        isBatsmanAtCreaseEndLine = true;
        setCurrentStateTo(RUNNER_STAND);
        if (TheMatch().currentState == INGAME_STATES::SHOW_PITCH) PlayerBody->SetLocalEuler(kStanceBodyAngles);
    }
}

void BatsmanScript::CrossCreaseLine(bool atKeeperEnd) {
    if (!runCancel && !insideCrease && !isBatsManOut && !TheBall().isHitToBoundaryLine) RunComplete();
    isBatsmanAtKeeperEnd = atKeeperEnd;
    insideCrease = true;
    runCancel = false;
}

void BatsmanScript::RunComplete() {
    ++RunningRuns;
    BookRunsTaken(1);
}

void BatsmanScript::BookRunsTaken(int runs) const {
    InGamecontroller& match = TheMatch();
    match.CurrentMatchRuns += runs;
    match.MatchPartnerShip += runs;
    if (TheBall().isHitToBat) {
        BatsmanObject->BatsmanRuns += runs;
        return;
    }
    match.TotalGameExtras += runs;
    match.OverExtrasByes += runs;
    (TheBall().isHitToBody ? match.LegByesExtras : match.ByesExtras) += runs;
}

std::optional<UMPIRE_DECISION> BatsmanScript::ByesToSignal() const {
    if (TheBall().isHitToBat || RunningRuns <= 0) return std::nullopt;
    return TheBall().isHitToBody ? UMPIRE_DECISION::LEG_BYE : UMPIRE_DECISION::BYE;
}

void BatsmanScript::EnterWalkAside() {
    _currentState = &BatsmanScript::WalkAside;
    Player->SetInteger("RunningState", kWalkingAside);
    node().LookAt(CreasePoint(OwnCreasePoint(), node()));
    PlayerBody->SetLocalRotation({});
}

void BatsmanScript::WalkAside() {
    const Vec3 point = CreasePoint(OwnCreasePoint(), node());
    node().SetPosition(MoveTowards(node().Position(), point, kWalkAsideSpeed * Time::Delta()));
    if (node().Position() != point) return;

    currentRunIndex = OwnCreasePoint();
    node().LookAt(TheRunner().node().Position().WithY(point.y));
    setCurrentStateTo(RUNNER_STAND);
}

}  // namespace wick::game
