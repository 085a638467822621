/*
 * Builds the state machines of the two batsmen from tables that pair a parameter's value with a
 * state. The striker goes from standing to the ready stance, from there into a stroke, its
 * recovery and "AfterShot", and he can set off running from any of these. Links from any state
 * carry his entrances, restarts and exits, and only an entrance or a restart leads back to
 * standing. The non-striker has no such path: one parameter picks each of his states directly.
 */
#include "scenes/cast/controller_draft.h"
#include "scenes/cast/controllers.h"
#include "scenes/cast/repertoire.h"

namespace wick::game::cast {
namespace {

// Values of "BattingState". 10 and 12 are not in the table, so they start no stroke. A new stroke
// also needs a "_return" clip and the mark "DisableShotColliderEvent" in its motion, since
// AddStroke asks for both.
const Choices kStrokes{{1, "Hook"},      {2, "CoverDrive"}, {3, "PelkinHelicopter"}, {4, "LateCut"},
                       {5, "LegGlance"}, {6, "OffDrive"},   {7, "OnDrive"},          {8, "Pull"},
                       {9, "Scoop"},     {11, "SquareCut"}, {13, "StraightDrive"},   {14, "SweepShot"},
                       {15, "UpperCut"}};
const Choices kFidgets{{1, "Idle_Gardening"}, {2, "Idle_LookRound"}, {3, "Idle_Shadow"}, {4, "Idle_Helmet"}};
const Choices kEntrances{
    {1, "EntranceWalk"}, {2, "EntranceArmRotations"}, {3, "EntranceHighKnees"}, {4, "EntranceSideCurling"}};
const Choices kExits{{1, "Disappointment"}, {2, "ExitWalk"}, {3, "ExitHeadNod"}, {4, "ExitBatSwing"}};
const Choices kRunning{{0, "CreaseStand"}, {1, "Runner"}, {2, "GroundBat"}, {3, "CancelRun"}, {6, "Walk"}};
// A run turned back before the stroke is over still plays the turn, whose end sends him home.
const Choices kSettingOff{{1, "Runner"}, {3, "CancelRun"}, {6, "Walk"}};

// The numbers differ from those of kRunning for the same states: "Runner" is 2 here and 1 there,
// "Walk" is 1 here and 6 there. Only "CreaseStand" is 0 in both.
const Choices kNonStriker{{0, "CreaseStand"},
                          {1, "Walk"},
                          {2, "Runner"},
                          {3, "GroundBat"},
                          {4, "CancelRun"},
                          {5, "EntranceWalk"},
                          {6, "EntranceArmRotations"},
                          {7, "EntranceHighKnees"},
                          {8, "EntranceSideCurling"},
                          {9, "BackUp"},
                          {10, "BackUpCancel"}};

constexpr const char* kStand = "Idle_Stand";
constexpr const char* kReady = "ReadyToBatting";

void AddWaiting(ControllerDraft& draft, const StateNames& fidgets) {
    draft.Link(Join({{kStand}, fidgets}), kReady, {.when = {Is("ReadyToBat", 1)}, .fade = kEasy});
    draft.Select({kStand}, "IdleState", kFidgets, {.fade = kEasy});
    // A fidget may interrupt the stance only while "ReadyToBat" is 0. With "IdleState" at 2 the
    // batsman looks round, returns to the stance when the clip ends, and looks round again unless
    // one of the two parameters has changed.
    draft.Select({kReady}, "IdleState", kFidgets, {.when = {Is("ReadyToBat", 0)}, .fade = kEasy});
    draft.Link(fidgets, kReady, {.when = {Is("IdleState", 0)}, .fade = kEasy});
    draft.Link(fidgets, kReady, {.exitTime = kClipEnd, .fade = kEasy});
}

/// A stroke ends in a state of its own and never back in the stance, from which it would be played again.
void AddStroke(ControllerDraft& draft, const Choice& stroke) {
    const std::string recovery = stroke.state + "_return";
    draft.Add(stroke.state);
    draft.Add(recovery, "ReturnShots");
    draft.Select({kReady}, "BattingState", {stroke}, {.fade = kSnappy});

    const anim::Motion& motion = MotionNamed("Batsman@" + stroke.state);
    // Exit times are fractions of the clip, hence the division: a mark at 1.2 s in a clip of 2 s
    // gives 0.6. Until then a run that is asked for does not cut the stroke short.
    const float played = TimeOfMark(motion, "DisableShotColliderEvent") / motion.Length();
    draft.Select({stroke.state}, "RunningState", kSettingOff, {.exitTime = played, .fade = kEasy});
    draft.Link({stroke.state}, recovery, {.exitTime = kClipEnd, .fade = kCut});
    draft.Select({recovery}, "RunningState", kSettingOff, {.fade = kEasy});
    draft.Link({recovery}, "AfterShot", {.exitTime = kClipEnd});
}

}  // namespace

anim::ControllerRef StrikerController() {
    ControllerDraft draft("Batsman@");
    draft.Declare({"Century"});
    draft.Add(kStand, "IdleStand");
    draft.AddNamed("Restart", "", "Restart");
    draft.AddNamed(kReady, "Idle_Tap", "Ready");
    // Shares its clip with the standing state but has no link to the stance or a fidget, so after
    // a stroke he waits here for a run or for one of the links from any state.
    draft.AddNamed("AfterShot", kStand);
    const StateNames fidgets = draft.Add(kFidgets);
    const StateNames entrances = draft.Add(kEntrances);
    draft.Add(kExits, "ExitGround");
    StateNames running;
    for (const Choice& choice : kRunning) {
        draft.Add(choice.state, choice.state == "Runner" ? "RunState" : "");
        running.push_back(choice.state);
    }

    // Standing clears "Entry", so an entrance that is asked for is newer than any restart still pending.
    draft.SelectFromAnywhere("Entry", kEntrances, {.fade = kEasy});
    draft.LinkFromAnywhere("Restart", {.when = {Is("Restart", 1), Is("Entry", 0)}});
    draft.SelectFromAnywhere("ExitGround", kExits, {.when = {Is("Restart", 0), Is("Entry", 0)}});
    draft.Link({"Restart"}, kStand, {.fade = kCut});
    draft.Link(entrances, kStand, {.when = {Is("Entry", 0)}});

    for (const Choice& stroke : kStrokes) AddStroke(draft, stroke);
    draft.Select(Join({{kStand, kReady, "AfterShot"}, fidgets}), "RunningState", kSettingOff, {});
    // Links every running state to every value, 0 included, so he can stop at the crease or turn
    // back. None of them leads to the stance; "Restart" has to take him there.
    draft.Select(running, "RunningState", kRunning, {});
    AddWaiting(draft, fidgets);
    return draft.Finish();
}

anim::ControllerRef RunnerController() {
    ControllerDraft draft("Batsman@");
    draft.Add(kNonStriker);
    draft.SelectFromAnywhere("RunnerState", kNonStriker, {.fade = 0.2f});
    return draft.Finish();
}

}  // namespace wick::game::cast
