/*
 * Checks the animation system by stepping a test engine and comparing events, states and
 * positions. Animator runs a Controller of states and transitions, ClipPlayer runs a plain list of
 * clips with a queue, and Rig poses the bones of a Skeleton from a Motion and moves the nodes
 * attached to them. The Animation fixture gives each test a fresh engine, node and controller, and
 * AddListened gathers the names of fired events in `heard`. Expected values follow from clip
 * lengths and elapsed time, so changing a length, a fade or a step means working them out again.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/rig.h"
#include "support/engine/test_engine.h"

namespace wick::anim {
namespace {

using Names = std::vector<std::string>;

ClipRef ClipWithEvents(std::string name, float length, bool loops, const std::vector<ClipEvent>& events) {
    ClipRef clip = Clip::Make(std::move(name), length, loops);
    for (const ClipEvent& event : events) clip->AddEvent(event);
    return clip;
}

/// A trunk and two hands.
std::shared_ptr<const Skeleton> SmallSkeleton() {
    // Each bone gives its name, its parent's index, the index of its partner when mirrored and its
    // offset in the bind pose. The hands name each other, 1 and 2, and the trunk names itself.
    return std::make_shared<Skeleton>(
        Skeleton{{{"trunk", -1, 0, {}}, {"right", 0, 2, kRight}, {"left", 0, 1, -kRight}}});
}

/// In a second the right hand rises by `rise`, and the root goes one unit to the right.
std::shared_ptr<const Motion> Wave(float rise, bool loops = false) {
    Motion motion{.boneCount = 3, .loops = loops};
    // Both ends are included, so there are kMotionRate + 1 frames and the last one lies at exactly
    // one second.
    for (int frame = 0; frame <= kMotionRate; ++frame) {
        const float t = static_cast<float>(frame) / kMotionRate;
        // The root's travel is kept apart from the joints: the hand's pose stays at x = 1 however
        // far the root has gone.
        motion.root.push_back({kRight * t});
        // One entry a bone in the skeleton's order, trunk, right, left, so each frame adds exactly
        // boneCount joints.
        motion.joints.insert(motion.joints.end(), {{}, {{1, rise * t, 0}}, {-kRight}});
    }
    return std::make_shared<const Motion>(motion);
}

struct Animation : testing::Test {
    template <class T, class... Args>
    T& AddListened(Args&&... args) {
        T& player = node.Add<T>(std::forward<Args>(args)...);
        // Subscribed as soon as the player is added and before any step, so that an event at time
        // 0 is heard as well.
        player.eventFired.Add([this](const ClipEvent& event) { heard.push_back(event.functionName); });
        return player;
    }

    // Members are built in this order, so the engine is there before the node is created.
    test::TestEngine engine;
    Node& node = Node::Create("Figure");
    std::shared_ptr<Controller> controller = std::make_shared<Controller>();
    Names heard;
};

TEST_F(Animation, EventsFireOnceAPassAndInOrderHoweverLongTheFrames) {
    // The events are given out of order on purpose; they must fire by their time.
    controller->AddState({"Loop", ClipWithEvents("Loop", 0.2f, true, {{0.2f, "end"}, {0, "start"}, {0.1f, "middle"}})});
    AddListened<Animator>(controller);
    const Names threePasses{"start", "middle", "end", "start", "middle", "end", "start", "middle", "end", "start"};
    for (const float scale : {0.25f, 1.0f, 9.0f, 18.0f}) {
        SCOPED_TRACE(scale);
        heard.clear();
        // Switching the node off and on starts the state afresh, so that each scale counts its
        // passes from the beginning.
        node.SetActive(false).SetActive(true);
        Time::SetScale(scale);
        // Every scale covers the same 0.6 seconds of game time, three passes of 0.2 seconds. At
        // scale 0.25 that takes 72 frames, and at scale 18 a single frame must fire all ten
        // events.
        engine.Step(RoundToInt(18 / scale));
        EXPECT_EQ(heard, threePasses);
    }
}

TEST_F(Animation, ClipLeftAtItsEndFiresItsLastEventButOneCutShortDoesNot) {
    controller->AddState({"First", ClipWithEvents("First", 0.3f, false, {{0.3f, "first over"}})});
    controller->AddState({"Second", ClipWithEvents("Second", 1, false, {{0, "second"}, {0.5f, "cut off"}})});
    // The event lies at 5 seconds, past the end of a clip of 0.2, and is expected when the clip
    // ends.
    controller->AddState({"Third", ClipWithEvents("Third", 0.2f, false, {{5, "third over"}})});
    controller->AddTransition({"First"}, "Second", {.exitTime = 1});
    controller->AddAnyStateTransition("Third", {.when = {Is("Go", 1)}, .fade = 1});
    auto& animator = AddListened<Animator>(controller);

    engine.StepSeconds(0.6f);
    // "Second" is about 0.3 seconds in. Its event at 0.5 would fall within the fade of one second,
    // but a state being left fires no more events.
    animator.SetBool("Go", true);
    engine.StepSeconds(2);
    EXPECT_EQ(heard, (Names{"first over", "second", "third over"}));
    // The time keeps counting after a clip that does not loop has ended: 2 seconds over a length
    // of 0.2 gives 10.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 10, 0.01f);
}

TEST_F(Animation, BehaviourHearsTheExitBeforeTheEntry) {
    struct Recorder : StateBehaviour {
        void OnStateEnter(Animator&, const StateInfo& state, int) override { calls += "+" + std::string(state.tag); }
        void OnStateExit(Animator&, const StateInfo& state, int) override { calls += "-" + std::string(state.tag); }
        std::string calls;
    };
    // Both states share this one recorder, so the single string keeps the order of calls between
    // them.
    const auto recorder = std::make_shared<Recorder>();
    controller->AddState({"Rest", Clip::Make("Rest", 1), "rest", recorder});
    controller->AddState({"Through", nullptr, "through", recorder});
    controller->AddTransition({"Rest"}, "Through", {.exitTime = 1});
    controller->AddTransition({"Through"}, "Rest", {.exitTime = 1});
    node.Add<Animator>(controller);

    engine.StepSeconds(1.5f);
    // "Rest" ends at 1 second, and "Through", having no clip, is over within the half second that
    // is left. The second "Rest" would last until 2 seconds at least, so the list stops at its
    // entry.
    EXPECT_EQ(recorder->calls, "+rest-rest+through-through+rest");
}

TEST_F(Animation, TransitionOpensAsSoonAsItsParameterAndExitTimeBothAllowIt) {
    controller->AddState({"Wait", Clip::Make("Wait", 1, true)});
    controller->AddState({"Soon", Clip::Make("Soon", 1, true)});
    controller->AddState({"Late", Clip::Make("Late", 1, true)});
    // With the parameter set at 0.2 this opens at 0.5. Set at 0.8 it opens at once, without
    // waiting for the same point of the next pass at 1.5.
    controller->AddTransition({"Wait"}, "Soon", {.when = {Is("Go", 1)}, .exitTime = 0.5f});
    // Needs no parameter but three full passes of "Wait", so it is taken only if "Soon" has not
    // opened by then.
    controller->AddTransition({"Wait"}, "Late", {.exitTime = 3});
    const struct {
        float goAt, stopAt;  // seconds; past 4 never
        std::string_view atOne, atFour;
    } cases[] = {
        {9, 9, "Wait", "Late"},       {0.2f, 9, "Soon", "Soon"}, {0.8f, 9, "Soon", "Soon"},
        {0.2f, 0.4f, "Wait", "Late"}, {2.5f, 9, "Wait", "Soon"},
    };
    for (const auto& [goAt, stopAt, atOne, atFour] : cases) {
        SCOPED_TRACE(testing::Message() << goAt << " " << stopAt);
        auto& animator = Node::Create("Runner").Add<Animator>(controller);
        for (int frame = 1; frame <= 120; ++frame) {
            const float seconds = static_cast<float>(frame) / kFramesPerSecond;
            animator.SetBool("Go", seconds > goAt && seconds <= stopAt);
            engine.Step(1);
            // Frame 33 is at 1.1 seconds: late enough for a parameter set at 0.8, and too early
            // for a transition that wrongly waited until 1.5.
            if (frame == 33) EXPECT_EQ(animator.CurrentState().name, atOne);
        }
        EXPECT_EQ(animator.CurrentState().name, atFour);
        animator.node().Destroy();
    }
}

TEST_F(Animation, MirroredControllerKeepsStateParametersAndEventsAndSwapsTheHands) {
    const ClipRef wave = Clip::FromMotion("Wave", Wave(2));
    controller->AddState({"Rest", Clip::Make("Rest", 1)});
    controller->AddState({"Wave", wave});
    controller->AddTransition({"Rest"}, "Wave", {.when = {Is("Wave", 3)}});
    // Made before the event is added below, so hearing that event through the mirrored controller
    // shows that later additions to the clip reach it too.
    const ControllerRef mirrored = controller->Mirrored();
    const Ref<Node> leftHand = node.Add<Rig>(SmallSkeleton()).Attach("Hand", "left");
    auto& animator = AddListened<Animator>(controller);
    wave->AddEvent({0.9f, "added later"});

    animator.SetInteger("Wave", 3);
    animator.SetInteger("Unknown", 1);
    engine.StepSeconds(0.5f);
    // The switch comes in the middle of the wave. State and time are kept, so the left hand is at
    // once where the right one was, 2 * 0.5 = 1 high.
    animator.SetController(mirrored);
    EXPECT_EQ(animator.GetInteger("Wave"), 3);
    EXPECT_EQ(animator.GetInteger("Unknown"), 0);
    EXPECT_LT(Distance(leftHand->Position(), {-1, 1, 0}), 1e-3f);
    engine.StepSeconds(1);
    EXPECT_EQ(heard, Names{"added later"});
}

TEST_F(Animation, AParameterLookedUpOnceFollowsTheAnimatorToAnotherController) {
    controller->AddParameter("Speed");
    // "Throw" comes second here but first in the other controller, so a place remembered from one
    // would point at the wrong parameter in the other.
    controller->AddParameter("Throw");
    controller->AddState({"Rest", Clip::Make("Rest", 1)});
    auto other = std::make_shared<Controller>();
    other->AddParameter("Throw");
    other->AddState({"Rest", Clip::Make("Rest", 1)});
    auto& animator = node.Add<Animator>(controller);
    Parameter throwing("Throw"), unknown("Unknown");

    animator.SetInteger(throwing, 2);
    // Neither controller has this parameter; setting it does nothing and reading it gives 0.
    animator.SetInteger(unknown, 5);
    EXPECT_EQ(animator.GetInteger("Throw"), 2);
    EXPECT_EQ(animator.GetInteger("Speed"), 0);
    EXPECT_EQ(animator.GetInteger(unknown), 0);
    animator.SetController(other);
    EXPECT_EQ(animator.GetInteger(throwing), 2) << "the value moved with the parameter's name";
    animator.SetInteger(throwing, 3);
    EXPECT_EQ(animator.GetInteger("Throw"), 3);
    // Gives up the test's own hold on the other controller before the switch back, so the
    // looked-up parameter cannot count on that controller still existing.
    other.reset();
    animator.SetController(controller);
    EXPECT_EQ(animator.GetInteger(throwing), 3);
    EXPECT_EQ(animator.GetInteger("Speed"), 0) << "a place found in the other controller was taken for this one";
}

TEST_F(Animation, ANodeOnABoneFollowsEveryChangeOfWhatTheRigShows) {
    Rig& rig = node.Add<Rig>(SmallSkeleton());
    const Ref<Node> hand = rig.Attach("Hand", "right");
    // A plain child of the attached node, which shows that a change of pose also reaches what
    // hangs below the hand.
    const Node& ball = hand->AddChild("Ball", kForward);
    // The cases run in order on one rig, and each starts from the pose the one before left behind,
    // so none can be moved or removed alone.
    const struct {
        const char* change;
        std::function<void()> make;
        Vec3 hand;
    } cases[] = {
        {"a motion is shown", [&] { rig.Show(Wave(2), 0); }, {1, 0, 0}},
        {"it advances", [&] { rig.Advance(0.5f); }, {1, 1, 0}},
        {"it is mirrored", [&] { rig.SetMirrored(true); }, {1, 0, 0}},
        {"it is mirrored back", [&] { rig.SetMirrored(false); }, {1, 1, 0}},
        {"another replaces it", [&] { rig.Show(Wave(4), 0); }, {1, 0, 0}},
        {"the figure moves", [&] { node.SetPosition(kForward * 5); }, {1, 0, 5}},
        {"it plays past its end, unread between",
         [&] {
             // Nothing reads the pose between the two steps, so both must be added up: 1.5
             // seconds, held at the motion's end, where the hand is 4 high.
             rig.Advance(0.75f);
             rig.Advance(0.75f);
         },
         {1, 4, 5}},
        {"it is held on its last frame", [&] { rig.Advance(1); }, {1, 4, 5}},
        {"another fades in over it",
         [&] {
             rig.Show(Wave(0), 1);
             // Half of the fade is done, so the hand is midway between the held 4 and the new
             // motion's 0.
             rig.Advance(0.5f);
         },
         {1, 2, 5}},
        {"a third fades in over the fade, and outlasts both",
         [&] {
             rig.Show(Wave(8), 0.25f);
             // The fade of 0.25 seconds is over by now, so only the third motion counts: 8 * 0.375
             // = 3.
             rig.Advance(0.375f);
         },
         {1, 3, 5}},
        {"a fade over a fade: the first ends as the second goes on",
         [&] {
             rig.Show(Wave(4), 0.25f);
             rig.Show(Wave(0), 1);
             // The inner fade has just ended, which leaves Wave(4) at 4 * 0.25 = 1. The outer fade
             // is a quarter through and eased: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, so 1 - 0.15625 =
             // 0.84375 is left.
             rig.Advance(0.25f);
         },
         {1, 0.84375f, 5}},
        {"it is mirrored more times than the bones' stamps can count, unread between",
         [&] {
             // If a stamp came round to its old value unnoticed, the hand would keep the height of
             // the case before instead of dropping to the left hand's 0.
             for (int i = 0; i < 256; ++i) rig.SetMirrored(true);
         },
         {1, 0, 5}},
    };
    EXPECT_EQ(ball.Position(), kRight + kForward) << "the bind pose";
    for (const auto& [change, make, expected] : cases) {
        SCOPED_TRACE(change);
        make();
        EXPECT_LT(Distance(hand->Position(), expected), 1e-4f);
        EXPECT_LT(Distance(ball.Position(), expected + kForward), 1e-4f);
    }
}

TEST_F(Animation, RootMotionAddsUpAcrossLoopsInTheWorldOnlyWhileSwitchedOn) {
    controller->AddState({"Sidestep", Clip::FromMotion("Sidestep", Wave(0, true))});
    auto& animator = node.SetEuler({0, 90, 0}).Add<Animator>(controller);
    // The listener only adds up the steps; the node itself must stay where it is.
    Vec3 travelled;
    animator.rootMoved.Add([&](Vec3 step, Quat) { travelled += step; });

    engine.StepSeconds(0.7f);
    animator.applyRootMotion = true;
    engine.StepSeconds(2.5f);
    // Only the 2.5 seconds after the switch count, at one unit a second across the loop's ends.
    // The node is turned by 90 degrees, so its right points along negative z.
    EXPECT_LT(Distance(travelled, {0, 0, -2.5f}), 1e-3f);
    EXPECT_EQ(node.Position(), Vec3{});
}

TEST_F(Animation, PacedPosesRunAheadOfTheClipsEventsUntilAnotherMotionShows) {
    const ClipRef wave = Clip::FromMotion("Wave", Wave(2));
    wave->AddEvent({0.5f, "halfway"});
    controller->AddState({"Wave", wave});
    controller->AddState({"Again", Clip::FromMotion("Again", Wave(2))});
    controller->AddTransition({"Wave"}, "Again", {.when = {Is("Again", 1)}});
    Rig& rig = node.Add<Rig>(SmallSkeleton());
    const Ref<Node> rightHand = rig.Attach("Hand", "right");
    auto& animator = AddListened<Animator>(controller);

    // Lets the motion be shown before the pace is set, since showing another motion puts the pace
    // back to 1.
    engine.Step(1);
    rig.pace = 2;
    engine.StepSeconds(0.25f);
    // A quarter of a second at pace 2 covers half a second of motion, and the frame before it adds
    // a little, while the clip's own time is still short of 0.5.
    EXPECT_GT(rightHand->Position().y, 1) << "the rise of more than half a second";
    EXPECT_EQ(heard, Names{}) << "the clip is not yet halfway";

    animator.SetInteger("Again", 1);
    engine.Step(1);
    EXPECT_EQ(rig.pace, 1);
}

TEST_F(Animation, OnlyAnUnscaledPlayerMovesWhileTheClockIsStopped) {
    controller->AddState({"Blink", ClipWithEvents("Blink", 1, false, {{0.5f, "blink"}})});
    auto& animator = AddListened<Animator>(controller);
    Time::SetScale(0);
    engine.StepSeconds(1);
    EXPECT_TRUE(heard.empty());
    animator.useUnscaledTime = true;
    engine.StepSeconds(1);
    EXPECT_EQ(heard, Names{"blink"});
}

TEST_F(Animation, ClipPlayerRunsItsQueueAndStopsOnTheLastPose) {
    const Node& arm = node.AddChild("Arm");
    const ClipRef out = ClipWithEvents("Out", 0, false, {{1, "out"}});
    const ClipRef up = ClipWithEvents("Up", 0, false, {{0.5f, "up"}});
    out->Move("Arm", {{0, {}}, {1, kRight}});
    // Starts where "Out" ends, so the arm does not jump between the two clips.
    up->Move("Arm", {{{0, kRight}, {0.5f, kUp}}, Easing::Smooth});
    auto& player = AddListened<ClipPlayer>(std::vector{out, up});

    EXPECT_FALSE(player.Play("Missing"));
    player.Play();
    player.PlayQueued("Up");
    engine.StepSeconds(0.5f);
    EXPECT_NEAR(arm.Position().x, 0.5f, 1e-3f);
    // One second of "Up" and the rest of "Out" remain at most 30 frames together; the limit of 31
    // leaves one spare.
    ASSERT_TRUE(engine.StepUntil([&] { return !player.IsPlaying(); }, 31));
    EXPECT_EQ(heard, (Names{"out", "up"}));
    EXPECT_EQ(arm.Position(), kUp);
}

TEST_F(Animation, ClipPlayerThatHasStoppedPlaysAgainWhenToldOrSwitchedBackOn) {
    auto& player = AddListened<ClipPlayer>(std::vector{ClipWithEvents("Ping", 0.2f, false, {{0.2f, "ping"}})});
    player.playAutomatically = true;
    const struct {
        const char* wake;
        std::function<void()> make;
    } cases[] = {
        {"it is told to play", [&] { player.Play("Ping"); }},
        {"the clip is queued", [&] { player.PlayQueued("Ping"); }},
        {"it is switched off and on",
         [&] {
             player.SetEnabled(false);
             player.SetEnabled(true);
         }},
        {"its node is switched off and on", [&] { node.SetActive(false).SetActive(true); }},
        {"it is told to cross-fade", [&] { player.CrossFade("Ping"); }},
    };
    engine.StepSeconds(1);
    EXPECT_EQ(heard, Names{"ping"}) << "the default plays by itself";
    for (const auto& [wake, make] : cases) {
        SCOPED_TRACE(wake);
        // Cleared before the idle half second, so an event fired by a stopped player would show up
        // as a second "ping".
        heard.clear();
        engine.StepSeconds(0.5f);
        EXPECT_FALSE(player.IsPlaying());
        make();
        engine.StepSeconds(1);
        EXPECT_EQ(heard, Names{"ping"});
    }
}

TEST_F(Animation, ClipStartedByTheLastEventOfAnotherKeepsPlaying) {
    auto& player =
        node.Add<ClipPlayer>(std::vector{ClipWithEvents("One", 0.2f, false, {{0.2f, "over"}}), Clip::Make("Two", 1)});
    // Called while the player is still dealing with the end of "One"; that end must not stop the
    // clip started here.
    player.eventFired.Add([&](const ClipEvent&) { player.Play("Two"); });
    player.playAutomatically = true;
    engine.StepSeconds(0.6f);
    EXPECT_TRUE(player.IsPlaying("Two"));
}

TEST_F(Animation, CrossFadeToAShortClipStillArrives) {
    const ClipRef home = Clip::Make("Home");
    // The only key lies at 0.05 seconds, so the clip is over long before the fade of 0.4 is.
    home->Move("", {{0.05f, {}}});
    auto& player = node.SetPosition(kUp).Add<ClipPlayer>(std::vector{home});
    player.CrossFade("Home", 0.4f);
    engine.StepSeconds(0.2f);
    // Half of the fade has passed, so the node is halfway from height 1 to 0, although the clip
    // has already run out.
    EXPECT_NEAR(node.Position().y, 0.5f, 1e-3f);
    engine.StepSeconds(0.3f);
    EXPECT_EQ(node.Position(), Vec3{});
    EXPECT_FALSE(player.IsPlaying());
}

TEST(MotionFile, ReadsBackWhatWasWrittenAndRefusesAnyShorterFile) {
    const std::string bytes = EncodeMotions({*SmallSkeleton(), {{"Wave", Wave(2)}}});
    const auto library = DecodeMotions(bytes);
    ASSERT_TRUE(library);
    // Joint 1 is the right hand, and at half a second it has risen 2 * 0.5 = 1.
    EXPECT_EQ(library->motions.at("Wave")->JointAt(1, 0.5f).position, (Vec3{1, 1, 0}));
    // Tries every cut from zero bytes to one short of the whole, so a reader that misses one
    // length check fails here, with the size printed.
    for (std::size_t size = 0; size < bytes.size(); ++size) ASSERT_FALSE(DecodeMotions(bytes.substr(0, size))) << size;
}

}  // namespace
}  // namespace wick::anim
