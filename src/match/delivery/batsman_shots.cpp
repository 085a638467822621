// A shot is queued as soon as it is chosen, and its clip starts when the ball is near enough. Whether the bat meets
// the ball is then up to the shot's collider.

#include "core/find_first.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/batsman_state_data.h"
#include "match/delivery/computer_shot_table.h"
#include "match/delivery/scene_tags.h"
#include "match/delivery/shots.h"
#include "match/delivery/swipe_control.h"
#include "match/roles.h"

namespace wick::game {
namespace {

// SetShotspeed runs only while the animator is in this state, and SetColliderActive measures its
// frame window within it.
constexpr char kWaitingState[] = "ReadyToBatting";
constexpr float kShotOverFrom = 0.85f;  // of the return clip

// The computer's batsman.
constexpr float kSlowestBallDelay = 0.5f;         // seconds that he waits on the slowest ball
// Each figure is compared with a roll from 0 to 99, so a chance of 96 fails on rolls 96 to 99 and
// a chance of 100 cannot fail.
constexpr int kColliderChance[] = {96, 99, 100};  // in a hundred, by difficulty
constexpr int kLiftsInNine = 3;
constexpr float kLeastLift = 0.3f;
constexpr float kMostLift = 0.5f;
constexpr float kLineWithoutCursor = 1;

}  // namespace

// Shots without a holder node get no entry, so ShotCollider answers null for them.
void BatsmanScript::loadShotColliders() {
    shotColliders.clear();
    for (const Shot& shot : AllShots()) {
        const Ref<Node> holder = ColliderParent->FindDescendant(node_name::kShotColliderPrefix + NameOf(shot.state));
        if (!holder) continue;

        const auto box = shotColliders[shot.state] = holder->Get<physics::BoxCollider>();
        box->SetEnabled(false);
        // A shot without a row keeps the size that the scene gave its box. With a row, only width
        // and height change; the depth stays.
        if (const BatsmanStateData* row = TheGame().m_BatsmanStateData->Find(shot.state)) {
            const Vec2 area = TheGame().UseNewBatCollision() ? row->m_CollisionAreaNew : row->m_CollisionArea;
            box->size = {area.x, area.y, box->size.z};
        }
    }
}

// The lookup adds no empty entry to the map, which disableShotColliders would then dereference.
Ref<physics::BoxCollider> BatsmanScript::ShotCollider(BATSMAN_STATES state) const {
    const auto found = shotColliders.find(state);
    return found == shotColliders.end() ? nullptr : found->second;
}

// Only prepares the stroke. PlayShot becomes the state's handler and holds the clip back until
// SetShotspeed finds that the ball has come far enough.
void BatsmanScript::EnterShot(const Shot& shot) {
    _currentState = &BatsmanScript::PlayShot;
    queuesReverseShot = true;
    Swipe().laftPower = shot.loft;
    if (shot.stepsToTheBall) isAdjustPosition = true;
}

Vec3 BatsmanScript::ChooseShotDirection() {
    if (TheMatch().isPlayerBatting) return Swipe().getSwipeDirection();

    // Rolls 0, 1 and 2 of the nine lift the ball by 0.3 to 0.5; the other six keep it along the
    // ground. The swipe's own height is dropped for the computer.
    const float lift = Random::Range(0, 9) < kLiftsInNine ? Random::Range(kLeastLift, kMostLift) : 0;
    const float across = Swipe().getSwipeDirection().x;
    const float along = Swipe().getSwipeDirection().z;
    return {across, lift, along};
}

// currentState must already be a shot that has a collider, because dist is measured to it. The
// accuracy roll has to come before the collider test below, which reads its result.
void BatsmanScript::QueueShot() {
    const bool byPlayer = TheMatch().isPlayerBatting;
    TheBall().setShotAccuracyType();
    if (!byPlayer) setAIAccuracyMode();
    isEnableSwipeHandler = false;
    startPoint = TheBall().Position();
    dist = Distance(startPoint, ShotCollider(currentState)->node().Position());

    // With the older collision the box is on from the moment the shot is queued, not just around
    // the hit. The computer gets it only when its roll succeeded.
    if (!TheGame().UseNewBatCollision() && (byPlayer || isAIShotColliderEnable)) enableShotCollider(currentState);
}

void BatsmanScript::PlayShot() {
    const anim::StateInfo clip = Player->CurrentState();
    const Shot* shot = FindShot(currentState);
    if (!shot) return;  // a refused call to turn back has taken the state's name

    // Once the stroke's clip has started, the animator is out of the waiting state and the
    // distance is no longer checked.
    if (clip.IsName(kWaitingState)) SetShotspeed();
    if (clip.normalizedTime > kShotOverFrom && clip.normalizedTime < 1 &&
        clip.IsName(std::string(shot->clip) + "_return")) {
        disableShotColliders();
    }
}

void BatsmanScript::SetShotspeed() {
    const BallScript& ball = TheBall();
    const float currentDist = Distance(startPoint, ball.Position());
    // currentDist is how far the ball has come, not how far it has to go. With dist 18 and
    // OffsetToShot 2, the clip starts once the ball has travelled more than 16. A ball that has
    // already touched bat or body starts it at once.
    if (currentDist > dist - OffsetToShot || ball.isHitToBat || ball.isHitToBody) {
        SetBatmansAnimation(NameOf(ForTesting ? TestState : currentState));
    } else if (isAdjustPosition) {
        // Closes a fraction of the sideways gap each frame, about a sixtieth at 60 frames a
        // second, so he eases toward the ball's line without jumping. Only x changes.
        const Vec3 stance = node().Position();
        node().SetPosition(Lerp(stance, stance.WithX(ball.Position().x), Time::Delta()));
    }
}

void BatsmanScript::skipShot() {
    disableShotColliders();
}

void BatsmanScript::enableShotCollider(BATSMAN_STATES state) {
    const auto box = ShotCollider(state);
    // A call that comes when he is already back in idle must not leave a live bat collider behind.
    if (!box || IsWaitingForBall()) return;
    box->SetEnabled(true);
    TempPos = box->BoundsCenter();
}

void BatsmanScript::disableShotColliders() {
    for (const auto& [state, box] : shotColliders) box->SetEnabled(false);
}

void BatsmanScript::disableShotCollidersOnIdle() {
    SetBatsmanColliderEnable(true);
    disableShotColliders();
}

bool BatsmanScript::IsShotColliderEnabled() const {
    const auto box = ShotCollider(currentState);
    return box && box->IsEnabled();
}

// Does nothing with the older collision, where QueueShot has already switched the box on and
// PlayShot switches it off late in the return clip.
void BatsmanScript::EnableShotColliderEvent() {
    if (TheGame().UseNewBatCollision()) enableShotCollider(currentState);
}

void BatsmanScript::DisableShotColliderEvent() {
    if (TheGame().UseNewBatCollision()) disableShotColliders();
}

void BatsmanScript::SetColliderActive() {
    const anim::StateInfo clip = Player->CurrentState();
    const BatsmanStateData* row = TheGame().m_BatsmanStateData->Find(currentState);
    if (!row || !clip.IsName(kWaitingState)) return;

    // normalizedTime keeps growing as the clip loops, so only its fraction counts: 2.25 in a clip
    // of 2 seconds gives 0.5 seconds. Before m_HitFrameMin the colliders are left as they are.
    const float seconds = Repeat(clip.normalizedTime, 1) * clip.length;
    if (seconds > ClipSeconds(row->m_HitFrameMax)) {
        disableShotColliders();
    } else if (seconds >= ClipSeconds(row->m_HitFrameMin)) {
        enableShotCollider(currentState);
    }
}

void BatsmanScript::setopponentStateAI() {
    // An indicator value of 0.4 gives a wait of 0.2 seconds, and 1 gives the full 0.5.
    CallAfter(TheBowlingControls().indicatorCurrentValue * kSlowestBallDelay, [this] { DelayCallAiShot(); });
}

// The test is made when the wait ends, so a call still pending when the player comes in to bat
// chooses nothing for him.
void BatsmanScript::DelayCallAiShot() {
    if (!TheMatch().isPlayerBatting) setopponentState();
}

void BatsmanScript::setopponentState() {
    const BallIndicatorScript& delivery = TheBowlingControls();
    // Mirrors spin and line for a left-hander, so the table needs only one set of rows: a ball at
    // x 0.3 is looked up as -0.3.
    const int hand = IsLeftHanded() ? -1 : 1;
    const float line = BallCursor ? BallCursor->Position().x : kLineWithoutCursor;
    const auto choice =
        ComputerShotFor(delivery.ballLenghtType, delivery.getSpinDirection() * hand, line * static_cast<float>(hand));
    // Without a matching row he stays in his present state and plays no shot.
    if (!choice) return;

    setCurrentStateTo(Random::Range(0, 100) < choice->chance ? choice->shot : choice->otherwise);
    TheBall().isUsedBatPos = choice->placesBall;
}

void BatsmanScript::setAIAccuracyMode() {
    const int* chance = RowAt(kColliderChance, TheGame().GetDifficultyIndex());
    // A difficulty index without an entry gives a null pointer, and the computer's collider then
    // stays off.
    isAIShotColliderEnable = chance && Random::Range(0, 100) < *chance;
}

}  // namespace wick::game
