/*
 * Builds the state machines of the fielder, keeper, bowler and umpire. The fielder's links run
 * from group to group, so what he is doing decides which parameters can move him. The keeper and
 * the umpire are driven from any state by a request number, and the bowler steps through a fixed
 * chain of clips. Ways back to idle differ: some wait for a parameter to drop to 0, others for the
 * end of the clip.
 */
#include "scenes/cast/controller_draft.h"
#include "scenes/cast/controllers.h"

namespace wick::game::cast {
namespace {

const Choices kRuns{{1, "Run"},           {2, "Sprint"},      {3, "TurnNearLeft"},
                    {4, "TurnNearRight"}, {5, "TurnFarLeft"}, {6, "TurnFarRight"}};
const Choices kCatches{{1, "CatchSideLeft"}, {2, "CatchSideRight"}, {3, "CatchWaist"},    {4, "CatchJump"},
                       {5, "CatchChest"},    {6, "DiveRight"},      {7, "DiveLeft"},      {8, "FarDiveRight"},
                       {9, "FarDiveLeft"},   {10, "WideDiveRight"}, {11, "WideDiveLeft"}, {21, "DropHigh"},
                       {22, "DropLow"}};
const Choices kThrows{{1, "ThrowShort"},    {2, "ThrowMedium"},          {3, "ThrowLong"},
                      {4, "ThrowUnderarm"}, {5, "ThrowUnderarmInPlace"}, {6, "TakeAndThrow"}};
// Shares "BoundarySave" with kStopsWithThrow, so the numbers of the two tables must not overlap.
// They are apart because a throw may follow these stops, while the others already contain one.
const Choices kStops{
    {1, "FlickBack"}, {6, "FarSkidLeft"}, {7, "FarSkidRight"}, {8, "DiveAtFeetLeft"}, {9, "DiveAtFeetRight"}};
const Choices kStopsWithThrow{
    {2, "SlideAndThrowRight"}, {3, "SlideAndThrowLeft"}, {4, "NearSkidRight"}, {5, "NearSkidLeft"}};
const Choices kAppeals{{1, "AppealBothArms"}, {2, "AppealOneArm"}};

const Choices kKeeperWaits{{1, "IdleClap"}, {3, "Crouch"}, {4, "AwaitThrow"}};
const Choices kKeeperActions{{1, "Run"},         {2, "Appeal"},         {3, "TakeLeft"},    {4, "TakeRight"},
                             {8, "TakeJumping"}, {9, "StumpLeft"},      {10, "StumpRight"}, {11, "ThrowAtStumps"},
                             {16, "TakeThrow"},  {17, "TakeHighThrow"}, {18, "HopRight"},   {19, "HopLeft"}};
/// These end by themselves, and the keeper learns of it from his idle state being entered.
const Choices kKeeperAsides{{13, "Celebration"}, {14, "Disappointment"}, {38, "Pass"}};

// Numbers six dives of four states each. The entry, fly and land states take three numbers in a
// row from 20, and the final state takes one from 41. The fourth dive, "DiveLeftWaist", has dive =
// 3 and gets 29, 30 and 31, then 44. The order of the loops fixes these numbers. The last dive
// ends at 37, just below "Pass" at 38, so a seventh would collide with it.
Choices KeeperDives() {
    constexpr int kFirstEntry = 20;
    constexpr int kFirstFall = 41;
    Choices dives;
    int dive = 0;
    for (const char* height : {"Shoulder", "Waist", "Feet"}) {
        for (const char* side : {"Right", "Left"}) {
            const std::string name = std::string("Dive") + side + height;
            const int entry = kFirstEntry + 3 * dive;
            dives.insert(dives.end(), {{entry, name + "Entry"},
                                       {entry + 1, name + "Fly"},
                                       {entry + 2, name + "Land"},
                                       {kFirstFall + dive, name + "Down"}});
            ++dive;
        }
    }
    return dives;
}

const Choices kSignals{{1, "Six"},  {2, "Out"},    {3, "NoBall"}, {4, "Wide"},    {5, "Bye"},
                       {6, "Four"}, {7, "NotOut"}, {8, "LegBye"}, {11, "FreeHit"}};

}  // namespace

// A fielder's parameters pile up as he goes from a run to a catch to a throw, so each kind of clip is entered only from
// the kinds before it, and is left for idle only when its own parameter drops.
anim::ControllerRef FielderController() {
    ControllerDraft draft("Fielder@");
    draft.Declare({"ResetFielder"});
    draft.Add("Idle");
    draft.Add("IdleStretch", "Idle_Fielder");
    for (const char* state : {"GetReady", "LeaveReady", "Celebration"}) draft.Add(state);
    draft.AddNamed("AfterThrow", "", "ResetFielder");
    const StateNames appeals = draft.Add(kAppeals, "FirstClip");
    const StateNames runs = draft.Add(kRuns);
    const StateNames catches = draft.Add(kCatches);
    const StateNames stops = draft.Add(kStops);
    const StateNames stopsWithThrow = draft.Add(kStopsWithThrow);
    const StateNames throws = draft.Add(kThrows, "Throw");

    const StateNames standing{"Idle", "IdleStretch", "GetReady", "LeaveReady"};
    const StateNames free = Join({standing, appeals, runs});
    // Leaves out the throws and the stops that contain a throw, so a "Throw" value that is still
    // set cannot start a second throw from within the first.
    const StateNames beforeThrow = Join({free, catches, stops});
    draft.Link(beforeThrow, "Celebration", {.when = {Is("FielderCelebration", 1)}});
    draft.Select(beforeThrow, "Throw", kThrows, {.fade = 0.12f});
    draft.Select(free, "BoundarySave", kStops, {.fade = 0.12f});
    draft.Select(free, "BoundarySave", kStopsWithThrow, {.fade = 0.12f});
    draft.Select(free, "FielderCatch", kCatches, {});
    // The runs are themselves among the free states, so a change of "FetchBall" from 1 to 2 takes
    // him from "Run" straight to "Sprint" without passing through idle.
    draft.Select(free, "FetchBall", kRuns, {.fade = 0.2f});
    draft.Select(Join({standing, runs}), "FielderAppeal", kAppeals, {});

    // "AfterThrow" has no clip and its way out has no condition, so he only passes through it. It
    // is there for its tag, which gives it a StateMachineControl. A throw broken off by "Throw"
    // dropping to 0 goes to idle directly and skips it.
    draft.Link(Join({throws, stopsWithThrow}), "AfterThrow", {.exitTime = kClipEnd});
    draft.Link({"AfterThrow"}, "Idle", {.fade = kEasy});
    draft.Link(throws, "Idle", {.when = {Is("Throw", 0)}});
    draft.Link(Join({stops, stopsWithThrow}), "Idle", {.when = {Is("BoundarySave", 0)}});
    draft.Link(catches, "Idle", {.when = {Is("FielderCatch", 0)}, .fade = kEasy});
    draft.Link({"Celebration"}, "Idle", {.when = {Is("FielderCelebration", 0)}, .fade = kEasy});
    draft.Link(runs, "Idle", {.when = {Is("FetchBall", 0)}, .fade = kEasy});

    draft.Link({"Idle", "IdleStretch", "LeaveReady"}, "GetReady", {.when = {Is("ReadyToField", 2)}, .fade = 0.5f});
    // With "ReadyToField" at 4 the conditions of this link and the next both hold, since 4 is also
    // not 2. Do not reorder them without checking how the controller chooses between links.
    draft.Link({"GetReady"}, "LeaveReady", {.when = {Is("ReadyToField", 4)}});
    draft.Link({"GetReady"}, "Idle", {.when = {IsNot("ReadyToField", 2)}, .fade = kEasy});
    draft.Link({"Idle"}, "IdleStretch", {.when = {Is("IdleState", 1)}, .fade = kEasy});
    draft.Link(Join({{"IdleStretch", "LeaveReady"}, appeals}), "Idle", {.exitTime = kClipEnd, .fade = kEasy});
    return draft.Finish();
}

anim::ControllerRef KeeperController() {
    constexpr const char* kRequest = "WicketKeeperState";
    ControllerDraft draft("Keeper@");
    draft.Declare({"ResetFromStumping"});
    draft.Add("Idle", "FielderIdle");
    // Neither the actions nor the dives have a link of their own that ends them. The keeper leaves
    // them only when "WicketKeeperState" changes to another request or drops to 0.
    for (const Choices& choices : {kKeeperActions, KeeperDives()}) {
        draft.Add(choices);
        draft.SelectFromAnywhere(kRequest, choices, {.fade = kSnappy});
    }
    draft.Link(draft.Add(kKeeperAsides), "Idle", {.exitTime = kClipEnd, .fade = kEasy});
    draft.SelectFromAnywhere(kRequest, kKeeperAsides, {});

    draft.Add(kKeeperWaits);
    // A request goes before any wait: with "WicketKeeperState" at 3 he takes the ball to his left
    // whatever "IdleState" says, and only at 0 does an "IdleState" of 4 make him await the throw.
    // 2 is in no table here, so it moves him nowhere.
    draft.SelectFromAnywhere("IdleState", kKeeperWaits, {.when = {Is(kRequest, 0)}, .fade = kEasy});
    draft.LinkFromAnywhere("Idle", {.when = {Is(kRequest, 0), Is("IdleState", 0)}, .fade = kEasy});
    return draft.Finish();
}

anim::ControllerRef BowlerController() {
    ControllerDraft draft("Bowler@");
    draft.AddNamed("Idle", "Idle");
    for (const char* state : {"PaceRunUp", "PaceDelivery", "SpinDelivery"}) draft.Add(state);
    for (const char* state : {"PaceFollowThrough", "SpinFollowThrough"}) draft.Add(state, "ResetBowler");

    // An action's clips are cut from one movement, so each waits for the end of the one before.
    const anim::Condition over = Is("BowlerType", 0);
    draft.Select({"Idle"}, "BowlerType", {{1, "PaceRunUp"}, {3, "SpinDelivery"}}, {});
    draft.Link({"PaceRunUp"}, "PaceDelivery", {.when = {Is("DeliverBall", 1)}, .exitTime = kClipEnd, .fade = kCut});
    draft.Link({"PaceDelivery"}, "PaceFollowThrough", {.when = {Is("Reset", 1)}, .fade = kSnappy});
    draft.Link({"SpinDelivery"}, "SpinFollowThrough", {.when = {Is("Reset", 1)}, .fade = kSnappy});
    // Breaks off an action at any stage, spin included, by way of the pace follow-through. If
    // "Reset" is 0 at that time, the link below takes him on to idle; otherwise he stays there
    // until it drops.
    draft.Link({"PaceRunUp", "PaceDelivery", "SpinDelivery"}, "PaceFollowThrough", {.when = {over}});
    draft.Link({"PaceFollowThrough", "SpinFollowThrough"}, "Idle", {.when = {Is("Reset", 0)}});
    return draft.Finish();
}

anim::ControllerRef UmpireController() {
    ControllerDraft draft("Umpire@");
    draft.Add("Idle", "ResetUmpire");
    // A signal ends with its clip and not with "UmpireDecision". 0 is not among the signals, so
    // that value starts none.
    draft.Link(draft.Add(kSignals), "Idle", {.exitTime = kClipEnd});
    draft.SelectFromAnywhere("UmpireDecision", kSignals, {});
    return draft.Finish();
}

}  // namespace wick::game::cast
