// Which clip the striker plays, and what its events do.

#include <algorithm>

#include "core/find_first.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/batsman_state_data.h"
#include "match/delivery/shots.h"
#include "match/roles.h"

namespace wick::game {
namespace {

using enum BATSMAN_STATES;

constexpr char kColliderOn[] = "EnableShotColliderEvent";
constexpr char kHitFrame[] = "BallHitFrameEvent";
constexpr char kColliderOff[] = "DisableShotColliderEvent";
constexpr char kEntranceOver[] = "PlayNextEntranceAnim";
constexpr char kCancelRunOver[] = "CancelRunAnimComplete";

constexpr float kEarliestEntranceChange = 0.7f;  // of the clip

// The clips of the states that are not shots. A state with two rows sets both, in order.
constexpr struct {
    BATSMAN_STATES state;
    const char* parameter;
    int value;
} kSelectors[] = {
    {SKIP_SHOT, "BattingState", 10},  {IDLE_TAP, "ReadyToBat", 1},          {IDLE_STAND, "Entry", 0},
    {IDLE_STAND, "Restart", 1},       {IDLE_STAND_TO_TAP, "ReadyToBat", 1}, {IDLE_STAND_TO_TAP, "Restart", 0},
    {RUN, "RunningState", 1},         {RUNNER_RUNUP, "RunningState", 2},    {CREASE_BAT, "RunningState", 2},
    {CANCEL_RUN, "RunningState", 3},  {RUNNER_STAND, "IdleState", 4},       {DISSAPOINTMENT, "ExitGround", 1},
    {EXIT_GROUND, "ExitGround", 2},   {ENTRANCE_WALK, "Entry", 1},          {ENTRANCE_ARMROTATIONS, "Entry", 2},
    {ENTRANCE_HIGHKNEES, "Entry", 3}, {ENTRANCE_SIDECURLING, "Entry", 4},
};

// Rebuilds one clip's events from its data row. Clearing first lets InitAnimEvents run again over
// the same clip without doubling them. For a shot, the colliders go on at m_HitFrameMin and off at
// m_HitFrameMax, and the hit itself is reported at m_HitFrame.
void SetEvents(anim::Clip& clip, const BatsmanStateData& row, Node& striker) {
    clip.ClearEvents();
    if (row.m_IsBattingShot) {
        clip.AddEvent(AnimEventListener::AnimEvent(ClipSeconds(row.m_HitFrameMin), kColliderOn, striker));
        clip.AddEvent(AnimEventListener::AnimEvent(ClipSeconds(row.m_HitFrame), kHitFrame, striker));
        clip.AddEvent(AnimEventListener::AnimEvent(ClipSeconds(row.m_HitFrameMax), kColliderOff, striker));
    }
    // Only the entrance and cancelled-run clips get an end event; under another name the flag adds
    // nothing.
    if (!row.m_IsAnimOverEventReq) return;

    if (clip.name.starts_with("Batsman@Entrance")) {
        // The change falls at a random time near the end: for a clip of 2 seconds, between 1.4 and
        // 2 seconds.
        const float time = Random::Range(kEarliestEntranceChange * clip.length, clip.length);
        clip.AddEvent(AnimEventListener::AnimOver(time, kEntranceOver, striker));
    } else if (clip.name.starts_with("Batsman@CancelRun")) {
        clip.AddEvent(AnimEventListener::AnimOver(clip.length, kCancelRunOver, striker));
    }
}

}  // namespace

// SharedInstance calls this when it finds a striker anew, so that the events point to his node.
// Row names lack the prefix: a row named X serves the clip Batsman@X. A clip with no row keeps the
// events it has.
void BatsmanScript::InitAnimEvents() {
    EntranceAnimPlayedList.clear();
    const auto fullClipName = [](const BatsmanStateData& row) { return "Batsman@" + row.m_clipName; };
    for (const anim::ClipRef& clip : Player->Clips()) {
        if (const auto* row = FindFirst(TheGame().m_BatsmanStateDataList(), fullClipName, clip->name)) {
            SetEvents(*clip, *row, node());
        }
    }
}

// Sets animator parameters only; currentState and its handler stay as they are. A name that
// matches no state changes nothing.
void BatsmanScript::SetBatmansAnimation(std::string_view ClipName) {
    const auto state = EnumFromName<BATSMAN_STATES>(ClipName);
    if (!state) return;

    if (const Shot* shot = FindShot(*state)) Player->SetInteger("BattingState", shot->battingState);
    for (const auto& selector : kSelectors) {
        // The loop goes on after a match, because IDLE_STAND, for one, needs both Entry 0 and
        // Restart 1.
        if (selector.state == *state) Player->SetInteger(selector.parameter, selector.value);
    }
}

// Restart keeps its value, and currentState is not touched.
void BatsmanScript::ResetParameters() {
    for (const char* name :
         {"Entry", "BattingState", "RunningState", "ExitGround", "IdleState", "ReadyToBat", "Century"}) {
        Player->SetInteger(name, 0);
    }
}

// The hit frame reaches the ball only under the new bat collision. An entrance's end waits another
// 0.5 to 2 seconds here, while OnAnimOver moves on at once.
void BatsmanScript::OnAnimEvent(const std::string& name) {
    if (name == kHitFrame) {
        if (TheGame().UseNewBatCollision()) TheBall().OnBatHit();
    } else if (name == kEntranceOver) {
        PlayNextEntranceAnimAfter(Random::Range(0.5f, 2.0f));
    } else {
        OnAnimOver(name);
    }
}

// An unknown name is logged and changes no state.
void BatsmanScript::OnAnimOver(const std::string& name) {
    if (name == kColliderOn)
        EnableShotColliderEvent();
    else if (name == kColliderOff)
        DisableShotColliderEvent();
    else if (name == kEntranceOver)
        PlayNextEntranceAnim();
    else if (name == kCancelRunOver)
        CancelRunAnimComplete();
    else if (name == "creaseDeley")
        creaseDeley();
    else if (name == "setCurrentStateAfter")
        setCurrentStateAfter();
    else if (name == "SetColliderActive")
        SetColliderActive();
    else
        Log::Warning("The striker has no clip event '{}'", name);
}

}  // namespace wick::game
