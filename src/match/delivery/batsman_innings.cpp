// Who is at the crease, and how he comes and goes.

#include <utility>

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/joystick.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/runner.h"
#include "match/delivery/scene_tags.h"
#include "match/roles.h"
#include "presentation/material_checker.h"

namespace wick::game {
namespace {

using enum BATSMAN_STATES;

// The key under which the delayed call is booked, and by which StopBatsmanEntranceAnimations
// cancels it.
constexpr char kNextEntranceClip[] = "PlayNextEntranceAnim";

// In the striker's own space, for a right-hander; z changes sign for a left-hander.
constexpr Vec3 kBoxCentre{0.15f, 0.8f, 0.18f};
constexpr Vec3 kCapsuleCentre{0.15f, 0.95f, 0.18f};
constexpr Vec3 kRightHandShotColliders{-0.26f, 0, 0};
constexpr Vec3 kLeftHandShotColliders{-0.26f, 0, -0.15f};

constexpr Vec3 kWalkOffBodyAngles{0, 150, 0};
constexpr float kWalkOffSpeed = 1;
constexpr float kWalkOffGestureDelay = 0.5f;

void PlaceAt(Node& node, const Node& mark) {
    node.SetPosition(mark.Position()).SetRotation(mark.Rotation());
}

}  // namespace

// The integer range leaves out its upper end, so the 1 is added to let ENTRANCE_SIDECURLING be
// drawn. ENTRANCE_WALK is never drawn.
BATSMAN_STATES DrawEntranceFlourish() {
    return static_cast<BATSMAN_STATES>(Random::Range(ToInt(ENTRANCE_ARMROTATIONS), ToInt(ENTRANCE_SIDECURLING) + 1));
}

// The runner is looked up only the first time, when there is no striker yet; later calls bring in
// a new striker and keep his partner. Both records must be set before setOutStatus, which reads
// both.
void BatsmanScript::setBatsManDetailsObject() {
    isBatsManOut = false;
    if (!BatsmanObject) RunnerObject = TheMatch().BattingSide().at(TheGame().RunnerIndex);
    BatsmanObject = TheMatch().BattingSide().at(TheGame().BatsManIndex);
    setOutStatus();
    setBatsManType(BatsmanObject->batsManType);
    if (isStrikeChanged) StrikeChange();
}

// Touches only the two at the crease, and not one who is already out.
void BatsmanScript::setOutStatus() {
    for (const PlayerRecord& player : TheMatch().BattingSide()) {
        const bool atCrease = player->PlayerId == BatsmanObject->PlayerId || player->PlayerId == RunnerObject->PlayerId;
        if (!atCrease || player->isOut) continue;
        player->outStatus = "Not out";
        player->isAvailable = false;
    }
}

// Fits the body, bat, colliders and animator to his hand, then moves him to his stance. A caller
// who wants him elsewhere, such as EnterWalkIn or EnterWalkOff, must place him after this.
void BatsmanScript::setBatsManType(ePlayingStyle type) {
    batsManType = type;
    const bool left = IsLeftHanded();
    // Multiplying by this flips z alone: the box centre (0.15, 0.8, 0.18) becomes (0.15, 0.8,
    // -0.18) for a left-hander.
    const Vec3 mirror{1, 1, left ? -1.0f : 1.0f};

    node().Get<physics::BoxCollider>()->center = kBoxCentre * mirror;
    node().Get<physics::CapsuleCollider>()->center = kCapsuleCentre * mirror;
    ColliderParent->SetLocalScale(mirror).SetLocalPosition(left ? kLeftHandShotColliders : kRightHandShotColliders);
    pos = left ? PosToHit_L : PosToHit_R;

    Player->SetController(left ? LeftController : RightController);
    if (currentState == IDLE_STAND) Player->SetInteger("Entry", 0);
    Bat_L->SetActive(left);
    Bat_R->SetActive(!left);
    ElbowGaurd_L->SetActive(!left);
    ElbowGaurd_R->SetActive(left);
    PlayerBody->SetLocalPosition({0, -kBodyDrop, 0});

    batsManIdlePos = FindNodeWithTag(left ? tag::kLeftHandStance : tag::kRightHandStance);
    // The player's own batsman starts exactly on his mark; the computer's stands off it by a
    // random amount within PosOffset.
    const float shift = TheMatch().isPlayerBatting ? 0 : Random::Range(PosOffset.x, PosOffset.y);
    node().SetPosition(batsManIdlePos->Position() + kRight * shift);
    TheMatch().spawnFielders();
}

// Records and indices are swapped together, because setBatsManDetailsObject looks the striker up
// by index and would otherwise bring back the old one. Clearing the flag keeps one change from
// being made twice.
void BatsmanScript::StrikeChange() {
    std::swap(BatsmanObject, RunnerObject);
    std::swap(TheGame().BatsManIndex, TheGame().RunnerIndex);
    isStrikeChanged = false;
    MaterialChecker::Instance()->OnBatsmanStrikeChange(TheMatch().isPlayerBatting);
}

void BatsmanScript::StartWalkIn() {
    Player->SetInteger("Entry", 1);
    setCurrentStateTo(ENTRANCE_WALK);
    PlayNextEntranceAnimAfter(Random::Range(0.5f, 1.5f));
}

// The details come first, as they put him at his stance; only then is he moved to where he enters.
void BatsmanScript::EnterWalkIn() {
    _currentState = &BatsmanScript::EnterGround;
    setBatsManDetailsObject();
    PlaceAt(node(), *TheMatch().BatsManEnterPosition);
    PlayerBody->SetLocalRotation({});
    HideCreaseLines();
    Shotjoystick->node().SetActive(false);
    TheBall().ShowCursorMarker(false);
}

// He halts while the bowler is being chosen.
void BatsmanScript::EnterGround() {
    if (TheMatch().currentState == INGAME_STATES::BOWLER_SELECT_SCREEN) return;
    MoveForward(GameManager::GetBatsmanTransisionSpeed(currentState));
}

void BatsmanScript::PlayNextEntranceAnimAfter(float seconds) {
    CallAfter(seconds, kNextEntranceClip, [this] { PlayNextEntranceAnim(); });
}

// Draws a flourish, or falls back to the walk if the draw repeats his current or last state or the
// runner's present one. A call that comes after the entrance is over does nothing.
void BatsmanScript::PlayNextEntranceAnim() {
    if (TheMatch().currentState != INGAME_STATES::BATSMAN_ENTERING_GROUND) return;

    BATSMAN_STATES next = DrawEntranceFlourish();
    if (next == currentState || next == prevState || next == TheRunner().currentState) next = ENTRANCE_WALK;

    // The first entrance state, the walk, gives 1, and those after it count up from there.
    Player->SetInteger("Entry", ToInt(next) - ToInt(ENTRANCE_WALK) + 1);
    // Set directly, since setCurrentStateTo would run EnterWalkIn and put him back where he
    // entered.
    prevState = std::exchange(currentState, next);
    if (next != ENTRANCE_WALK) EntranceAnimPlayedList.push_back(next);
}

void BatsmanScript::StopBatsmanEntranceAnimations() {
    CancelCall(kNextEntranceClip);
    Player->SetInteger("Entry", 0);
    TheRunner().StopBatsmanEntranceAnimations();
}

void BatsmanScript::EnterDisappointment() {
    _currentState = &BatsmanScript::dissapointMent;
    Player->SetInteger("ExitGround", 1);
    setBatsManType(BatsmanObject->batsManType);
    TheRunner().StartRunner();
}

// Progress is counted in clip lengths, so the match moves on from shortly before the clip's end,
// at 0.9, and no later than 1.2.
void BatsmanScript::dissapointMent() {
    const float progress = Player->CurrentState().normalizedTime;
    if (progress > 0.9f && progress < 1.2f) TheMatch().setCurrentInGameStateTo(INGAME_STATES::BATSMAN_EXIT_GROUND);
}

void BatsmanScript::EnterWalkOff() {
    _currentState = &BatsmanScript::ExitGround;
    Player->SetInteger("ExitGround", 2);
    // The walk-off starts with the plain walk, value 2; the gesture replaces it half a second
    // later.
    CallAfter(kWalkOffGestureDelay, [this] { SetBatsmanExitStateDelayed(); });
    PlaceAt(node(), *TheMatch().ExitPosition);
    PlayerBody->SetEuler(kWalkOffBodyAngles);
    HideCreaseLines();
    TheRunner().StartRunner();
    TheGame().selectBatsman = true;
}

// Goes by the state when the delay ends: a head nod gives 3, a bat swing 4, and plain EXIT_GROUND
// keeps 2.
void BatsmanScript::SetBatsmanExitStateDelayed() {
    if (currentState == EXIT_GROUND_HEADNOD) Player->SetInteger("ExitGround", 3);
    if (currentState == EXIT_GROUND_BATSWING) Player->SetInteger("ExitGround", 4);
}

void BatsmanScript::ExitGround() {
    MoveForward(kWalkOffSpeed);
}

}  // namespace wick::game
