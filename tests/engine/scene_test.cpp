/*
 * Drives nodes and components through whole frames and checks the order of callbacks, scene
 * loading, references, poses, messages and touches. Witness components append a word for a
 * callback to one shared story, and the tests compare that text exactly, trailing spaces included.
 * Told hands the story over and empties it, so an expectation covers only what happened since the
 * last time it was taken. The pose tests compare the world pose that a node keeps with one worked
 * out afresh, or look at the flags of its watchers.
 */
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "support/engine/test_engine.h"

namespace wick {
namespace {

using test::TestEngine;

/// Writes down every callback that it gets.
struct Witness : Component {
    Witness(std::string& story, std::string name = "") : story(story), name(std::move(name)) {}

    void Note(const char* what) {
        story += name + what + " ";
        // The word is written before the reaction runs, so whatever the reaction sets off appears
        // after it. Reactions are found by the bare word, without the name in front.
        if (const auto reaction = reactions.find(what); reaction != reactions.end()) reaction->second();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Held by reference, so the string has to outlive the component.
    std::string& story;
    std::string name;
    std::map<std::string, std::function<void()>> reactions;
};

struct Ticker : Witness {
    using Witness::Witness;
    void OnFixedStep() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnGui() override { Note("gui"); }
    void OnPause(bool paused) override { Note(paused ? "paused" : "unpaused"); }

    Routine NoteAfter(Wait wait, const char* what) {
        co_await wait;
        Note(what);
    }
};

// Listens only for updates, so that a test of the tick lists is not crowded with the other words a
// Ticker writes.
struct Updater : Witness {
    using Witness::Witness;
    void OnUpdate() override { Note("update"); }
};

class Scene : public testing::Test {
protected:
    std::string Told() { return std::exchange(story, ""); }

    // Declared before the engine and so destroyed after it: a callback during the engine's
    // teardown still has a string to write to.
    std::string story;
    TestEngine engine;
};

TEST_F(Scene, AFrameRunsInItsOrder) {
    auto& ticker = Node::Create("a").Add<Ticker>(story);
    EXPECT_EQ(Told(), "create enable unpaused ");

    OnPhase(Phase::Physics).Add([&] { story += "physics "; });
    OnPhase(Phase::Animation).Add([&] { story += "animation "; });
    OnPhase(Phase::Draw).Add([&] { story += "draw "; });
    // Both routines are started in the opposite order to that in which they resume, which shows
    // that the kind of wait decides the place in the frame.
    ticker.StartRoutine(ticker.NoteAfter(EndOfFrame(), "end"));
    ticker.StartRoutine(ticker.NoteAfter(NextFrame(), "routine"));
    ticker.CallAfter(0, [&] { story += "call "; });
    engine.Step();
    // Delayed calls come before routines that wait for the next frame, though the call was asked
    // for last. The GUI callback runs twice in a plain frame.
    EXPECT_EQ(Told(), "first fixed physics update call routine animation late gui gui draw end ");
}

TEST_F(Scene, AStoppedClockLeavesFramesAndGuiEventsRunning) {
    auto& ticker = Node::Create("a").Add<Ticker>(story);
    engine.Step();
    Time::SetScale(0);
    // Even a wait of zero seconds of game time does not end while the clock stands still; a wait
    // in real time does.
    ticker.StartRoutine(ticker.NoteAfter(Seconds(0), "game"));
    ticker.StartRoutine(ticker.NoteAfter(RealSeconds(0.01f), "real"));
    Told();

    engine.Touch(InputEvent::Kind::Down, {5, 5});
    // There is no "fixed" and no "game", but updates go on. The touch brings a third GUI callback
    // on top of the usual two.
    EXPECT_EQ(Told(), "update real late gui gui gui ");
}

TEST_F(Scene, ThreeSecondsAreExactlyAHundredAndFiftySteps) {
    int steps = 0;
    OnPhase(Phase::Physics).Add([&] { ++steps; });
    engine.StepSeconds(3);
    EXPECT_EQ(steps, 150);
    // At 150 steps in 3 seconds a step is 0.02 seconds, so 60 seconds would need 3000 steps. The
    // cap lets through 5, which is 0.1 seconds.
    engine.Running().RunFrame(60);
    EXPECT_EQ(steps, 155) << "a hitch is capped";
}

TEST_F(Scene, AllOfASceneIsCreatedBeforeAnyFirstFrameWhoseOrderCanBeSet) {
    Scenes::Register("s", [&] {
        Node::Create("a").Add<Witness>(story, "a.");
        Node::Create("b").Add<Witness>(story, "b.").SetOrder(-1);
        Node::Create("c").SetActive(false).Add<Witness>(story, "c.");
        Node::Create("d").SetActive(false).Add<Witness>(story, "d.").CreateOnFirstActivation();
        // Nothing has been created yet even though the components are added: callbacks wait until
        // the whole scene has been built.
        EXPECT_EQ(story, "");
    });
    Scenes::Load("s");
    engine.Step(2);
    // The order of -1 moves b ahead of a for the first frame but not for creation. The hidden c is
    // created without being enabled, and d, which waits for its first activation, is not heard of.
    EXPECT_EQ(Told(), "a.create a.enable b.create b.enable c.create b.first a.first ");

    // Roots are listed in the order they were made, so the last is d.
    RootNodes().back()->SetActive(true);
    EXPECT_EQ(Told(), "d.create d.enable ");
}

TEST_F(Scene, AReplacingLoadWaitsForTheCallbackAndSparesKeptNodes) {
    Scenes::Register("next", [] {});
    Ref<Node> kept = Node::Create("kept"), dropped = Node::Create("dropped");
    kept->KeepAcrossScenes();
    // The component has been created and enabled by the time this reaction is attached, which is
    // early enough for the first frame.
    dropped->Add<Witness>(story).reactions["first"] = [&] {
        // Index 0 is the one scene registered here. The load is only asked for at this point; the
        // node running the callback has to survive until the callback returns, and goes later in
        // the same frame.
        Scenes::Load(0);
        EXPECT_TRUE(dropped);
    };
    engine.Step();
    EXPECT_EQ(Told(), "create enable first disable destroy ");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(Scenes::ActiveName(), "next");
}

TEST_F(Scene, ACopyThatDestroysItselfAtCreationGetsNoFirstFrame) {
    // Creation waits until the template's function has returned, so a reaction attached after Add
    // still catches "create". A node destroyed there is never enabled, and so no "disable" is told
    // either.
    const Template twin{
        "twin", [&](Node& node) { node.Add<Witness>(story).reactions["create"] = [&node] { node.Destroy(); }; }};
    EXPECT_EQ(Instantiate(twin).Name(), "twin(Clone)");
    engine.Step();
    EXPECT_EQ(Told(), "create destroy ");
}

TEST_F(Scene, HidingANodeFromItsOwnEnableCallbackKeepsCallbacksPaired) {
    // The parent starts hidden so that its first enabling comes after the reaction is in place.
    Node& parent = Node::Create("parent").SetActive(false);
    parent.Add<Witness>(story, "p.").reactions["enable"] = [&] { parent.SetActive(false); };
    parent.AddChild("child").Add<Witness>(story, "c.");
    Told();

    parent.SetActive(true);
    engine.Step();
    // The child was never enabled because its parent hid itself first, so it must not be told of a
    // disabling.
    EXPECT_EQ(Told(), "p.enable p.disable ");
    EXPECT_FALSE(FindNode("child"));
}

TEST_F(Scene, AStaleReferenceIsNoneAndUsingItEndsOnlyThatCallback) {
    const Ref<Node> gone = Node::Create("gone");
    gone->Destroy();
    EXPECT_TRUE(gone) << "until the end of the frame";
    engine.Step();
    // A new node may be given the place of the destroyed one; the old reference must not come to
    // mean the newcomer.
    Node::Create("takes its place");
    EXPECT_FALSE(gone);

    // Using the stale reference ends this callback before anything is added to the story, and one
    // fault is counted. The other node still gets its first frame.
    Node::Create("a").Add<Witness>(story, "a.").reactions["first"] = [&] { story += gone->Name(); };
    Node::Create("b").Add<Witness>(story, "b.");
    Told();
    engine.Step();
    EXPECT_EQ(Told(), "a.first b.first ");
    EXPECT_EQ(engine.TakeFaults(), 1);
}

TEST_F(Scene, AComponentThatHasGoneLeavesNoPlaceOnTheTickLists) {
    Node::Create("a").Add<Updater>(story, "a.");
    Node& b = Node::Create("b");
    b.Add<Updater>(story, "b.");
    engine.Step();
    // Destroyed between frames, b gets no further update, while its disable and destroy callbacks
    // wait for the end of the next frame.
    b.Destroy();
    engine.Step();
    EXPECT_EQ(Told(),
              "a.create a.enable b.create b.enable a.first b.first a.update b.update a.update b.disable b.destroy ");

    // A newcomer of the same kind is likely to be given the memory of the one that went.
    Node::Create("c").Add<Updater>(story, "c.");
    Told();
    engine.Step(2);
    // A place left behind by b would show here as a second c.update within one frame.
    EXPECT_EQ(Told(), "c.first a.update c.update a.update c.update ");
}

TEST_F(Scene, ReparentingKeepsTheWorldOrTheLocalPose) {
    Node& parent = Node::Create("parent").SetPosition({10, 0, 0}).SetEuler({0, 90, 0}).SetLocalScale({2, 2, 2});
    Node& stays = Node::Create("stays").SetPosition({0, 0, 1});
    Node& moves = Node::Create("moves").SetPosition({0, 0, 1});
    stays.SetParent(parent);
    // The local (0, 0, 1) is doubled to (0, 0, 2) by the scale, turned to (2, 0, 0) by the 90
    // degrees and moved by 10, which gives (12, 0, 0). The other node keeps its world pose, the
    // default.
    moves.SetParent(parent, Node::Keep::LocalPose);
    EXPECT_EQ(stays.Position(), (Vec3{0, 0, 1}));
    EXPECT_EQ(moves.Position(), (Vec3{12, 0, 0}));
    // The node is already a child of this parent, so the call would close a loop.
    EXPECT_THROW(parent.SetParent(moves), std::logic_error);
}

/// Every number of the pose, so that a comparison is exact.
std::array<float, 10> Numbers(const Pose& pose) {
    const auto& [at, turn, size] = pose;
    // Comparing floats counts 0 and -0 as equal; the test that cares about the sign compares bits
    // instead.
    return {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w, size.x, size.y, size.z};
}

/// The world pose composed from the root down, as if nothing were kept.
Pose Walked(const Node& node) {
    // The parent's pose stands on the left, since composing is not the same in either order.
    return node.Parent() ? Walked(*node.Parent()) * node.LocalPose() : node.LocalPose();
}

TEST_F(Scene, AKeptWorldPoseFollowsEveryChangeAboveIt) {
    Node& base = Node::Create("base");
    Node& arm = base.AddChild("arm", {0, 1, 0});
    Node& hand = arm.AddChild("hand", {0, 0, 2});
    Node& elsewhere = Node::Create("elsewhere").SetPosition({5, 0, 0}).SetEuler({0, 90, 0});
    // The uneven scale together with a turn makes a wrong order of composing show.
    const Pose tilted{{1, 2, 3}, Quat::Euler(10, 20, 30), {1, 3, 1}};
    const Vec3 doubled{2, 2, 2};
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"the root moves", [&] { base.SetPosition(kRight * 3); }},
        {"the parent turns", [&] { arm.Rotate(kForward * 90); }},
        {"the parent is scaled", [&] { arm.SetLocalScale(doubled); }},
        {"the root takes a pose", [&] { base.SetLocalPose(tilted); }},
        {"the node moves itself", [&] { hand.SetPosition(kUp); }},
        {"the parent moves to another root", [&] { arm.SetParent(elsewhere, Node::Keep::LocalPose); }},
        {"the new root turns", [&] { elsewhere.Rotate(kUp * 45); }},
        {"the node moves to another parent", [&] { hand.SetParent(base, Node::Keep::LocalPose); }},
        {"the node becomes a root", [&] { hand.SetParent({}, Node::Keep::LocalPose); }},
        {"the node goes back under a scaled parent", [&] { hand.SetParent(arm, Node::Keep::LocalPose); }},
    };
    // The cases build on one another, so their order matters: the later ones start from the tree
    // that the earlier ones left.
    for (const auto& [change, make] : cases) {
        SCOPED_TRACE(change);
        // Reading the pose first makes the node keep it, so the change has something out of date
        // to replace.
        const Pose before = hand.WorldPose();
        make();
        EXPECT_EQ(Numbers(hand.WorldPose()), Numbers(Walked(hand)));
        EXPECT_NE(Numbers(hand.WorldPose()), Numbers(before)) << "the change should have moved the node";
    }
}

// A watcher whose flag stays lowered keeps what it derived from the pose, so any change above the node must raise each
// watch on it, and one taken off, here from the middle of the node's list, must be left alone.
TEST_F(Scene, EveryWatchOnANodeIsRaisedByAnyChangeOfPoseAboveIt) {
    Node& base = Node::Create("base");
    Node& arm = base.AddChild("arm", {0, 1, 0});
    Node& hand = arm.AddChild("hand", {0, 0, 2});
    Node& sibling = arm.AddChild("sibling");
    PoseWatch first, gone, last;
    for (PoseWatch* watch : {&first, &gone, &last}) hand.Watch(*watch);
    hand.Unwatch(gone);
    // By the last two cases the hand hangs directly from the base. Writing back poses that are
    // already there raises nothing, nor does moving a node outside its chain of parents.
    const struct {
        const char* change;
        std::function<void()> make;
        bool raises;
    } cases[] = {
        {"the root moves", [&] { base.SetPosition(kRight * 3); }, true},
        {"the parent is scaled",
         [&] {
             arm.SetLocalScale({2, 2, 2});
         },
         true},
        {"the node turns itself",
         [&] {
             hand.SetEuler({0, 30, 0});
         },
         true},
        {"the node moves to another parent", [&] { hand.SetParent(base, Node::Keep::LocalPose); }, true},
        {"the same poses again", [&] { base.SetLocalPose(base.LocalPose()).SetLocalPosition(base.LocalPosition()); },
         false},
        {"a sibling moves", [&] { sibling.SetPosition(kUp); }, false},
    };
    for (const auto& [change, make, raises] : cases) {
        SCOPED_TRACE(change);
        first.moved = gone.moved = last.moved = false;
        // The read brings the kept pose up to date, so a change has to be passed down anew instead
        // of finding the node already marked.
        hand.WorldPose();
        make();
        EXPECT_EQ(first.moved, raises);
        EXPECT_EQ(last.moved, raises);
        EXPECT_FALSE(gone.moved);
    }
    // The watches are locals and go before the node does, so they have to be taken off its list
    // first.
    hand.Unwatch(first);
    hand.Unwatch(last);
}

TEST_F(Scene, AKeptWorldPoseIsRedoneForAnyChangeOfBitsHoweverSmall) {
    Node& base = Node::Create("base");
    Node& hand = base.AddChild("hand");
    // The smallest float above 1, which a comparison with any tolerance would take for 1.
    const float nudged = std::nextafter(1.0f, 2.0f);
    const struct {
        const char* change;
        std::function<void()> make;
        std::function<float()> read;
        float expected;
    } cases[] = {
        {"a zero turns negative",
         [&] {
             // Since -0 == 0 for floats, a setter that compared values would skip this change and
             // leave the old sign in place.
             base.SetLocalPosition({-0.0f, 0, 0});
         },
         [&] { return base.Position().x; }, -0.0f},
        {"a scale grows by the least step",
         [&] {
             base.SetLocalScale({nudged, 1, 1});
         },
         [&] { return hand.WorldPose().scale.x; }, nudged},
        {"a turn grows by the least step",
         [&] {
             base.SetLocalRotation({0, 0, 0, nudged});
         },
         [&] { return hand.Rotation().w; }, nudged},
        {"the same pose again", [&] { base.SetLocalPose(base.LocalPose()); }, [&] { return hand.Rotation().w; },
         nudged},
    };
    // The cases add up: the last one expects the turn that the third one set, still there after an
    // unchanged pose is written back.
    for (const auto& [change, make, read, expected] : cases) {
        SCOPED_TRACE(change);
        hand.WorldPose();
        make();
        EXPECT_EQ(std::bit_cast<uint32_t>(read()), std::bit_cast<uint32_t>(expected));
    }
}

TEST_F(Scene, MessagesReachOnlyDeclaredMethods) {
    Node::Create("Receiver").Add<Component>().OnMessage("Say", [&](const std::string& text) { story = text; });
    EXPECT_TRUE(SendMessage("Receiver", "Say", "hello"));
    // Nodes do have a Destroy method, but a message reaches only names declared through OnMessage.
    EXPECT_FALSE(SendMessage("Receiver", "Destroy"));
    EXPECT_FALSE(SendMessage("Nobody", "Say"));
    EXPECT_EQ(story, "hello");
}

TEST_F(Scene, AQuickTapIsSeenAsDownThenUp) {
    // Both events arrive before one frame. The press and the release are spread over two frames,
    // so that a game asking once a frame misses neither.
    Input::Push({InputEvent::Kind::Down, 0, {1, 2}});
    Input::Push({InputEvent::Kind::Up, 0, {3, 4}});
    engine.Step();
    EXPECT_TRUE(Input::PointerDown() && !Input::PointerUp());
    engine.Step();
    EXPECT_TRUE(Input::PointerUp() && !Input::PointerHeld());
    // The finger that has lifted is still listed in this frame, with its move from (1, 2) to (3,
    // 4); it goes in the next.
    EXPECT_EQ(Input::Touches().at(0).deltaPosition, (Vec2{2, 2}));
    engine.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace wick
