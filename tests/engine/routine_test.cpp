/*
 * Checks how coroutines, delayed calls and event handlers behave while a component lives, hides,
 * fails or is destroyed. The fixture starts an engine and one actor, whose routines append to a
 * string or raise a counter; a test starts them, steps the engine by frames or seconds and
 * compares what was noted. A routine runs at once up to its first wait, so some text is there
 * before any step.
 */
#include "support/engine/test_engine.h"

namespace wick {
namespace {

struct Actor : Component {
    Routine Count(Wait wait) {
        for (;; ++count) co_await wait;
    }
    Routine Say(std::string before, float seconds, std::string after) {
        said += before;
        co_await Seconds(seconds);
        said += after;
    }
    Routine SayTwice() {
        // The two waits differ: the first awaits a routine directly, the second one that was
        // already started on its own.
        co_await Say("a", 0.1f, "b");
        co_await StartRoutine(Say("c", 0.1f, "d"));
        said += "!";
    }
    Routine DoThenGoOn(std::function<void()> deed) {
        co_await NextFrame();
        deed();
        said += "ran on";
        co_await NextFrame();
        said += ", and too far";
    }

    std::string said;
    int count = 0;
};

class Routines : public testing::Test {
protected:
    // Members are built in this order, so the engine is there before the actor's node is made.
    test::TestEngine engine;
    Ref<Actor> actor = Node::Create("actor").Add<Actor>();
};

TEST_F(Routines, RunAtOnceAndCanWaitForEachOther) {
    actor->StartRoutine(actor->SayTwice());
    EXPECT_EQ(actor->said, "a");
    // When "b" ends the first wait, the outer routine runs straight on, so "c" is said in the same
    // frame.
    engine.Step(3);
    EXPECT_EQ(actor->said, "abc");
    engine.Step(4);
    EXPECT_EQ(actor->said, "abcd!");
}

TEST_F(Routines, OneStoppedFromWithinRunsOnToItsNextWait) {
    RoutineHandle handle;
    // Stopping cannot cut the routine off inside the deed, which is a plain call, so it takes hold
    // at the next co_await. The last way shows the node again, so only the hiding can have ended
    // the routine.
    const std::function<void()> ways[] = {
        [&] { handle.Stop(); },
        [&] { actor->StopRoutine("self"); },
        [&] { actor->StopAllRoutines(); },
        [&] { actor->node().SetActive(false).SetActive(true); },
    };
    for (const auto& way : ways) {
        actor->said.clear();
        handle = actor->StartRoutine(actor->DoThenGoOn(way), "self");
        engine.Step(3);
        EXPECT_EQ(actor->said, "ran on");
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Routines, AreUnwoundWithTheirNode) {
    const auto held = std::make_shared<int>();
    actor->StartRoutine(actor->DoThenGoOn([this, held] { actor->node().Destroy(); }));
    engine.Step(2);
    EXPECT_FALSE(actor);
    // The deed's copy of the pointer lives in the coroutine's frame, so a count of 1 shows that
    // the frame was freed.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Routines, AnExceptionEndsOnlyItsOwnRoutine) {
    actor->StartRoutine(actor->DoThenGoOn([] { throw std::runtime_error("no ball"); }));
    actor->StartRoutine(actor->Count(NextFrame()));
    engine.Step(5);
    EXPECT_EQ(actor->said, "");
    EXPECT_EQ(actor->count, 5);
    EXPECT_EQ(engine.TakeFaults(), 1);
}

TEST_F(Routines, DoNotStartOnAHiddenNodeWhereDelayedCallsGoOn) {
    actor->node().SetActive(false);
    actor->StartRoutine(actor->Say("started", 0, ""));
    EXPECT_TRUE(test::Journalled("log", "inactive"));

    // Calls fall at 0.1, 0.6 and 1.1 seconds; the cancelling at 1.2 comes before the fourth at
    // 1.6.
    actor->CallEvery(0.1f, 0.5f, "tick", [&] { ++actor->count; });
    actor->CallAfter(1.2f, [&] { actor->CancelCall("tick"); });
    engine.StepSeconds(3);
    EXPECT_EQ(actor->count, 3);
    EXPECT_EQ(actor->said, "");
}

TEST_F(Routines, DelayedCallsKeepTheirTimesWhateverOrderTheyAreMadeIn) {
    actor->CallAfter(1, [&] { actor->said += "late "; });
    actor->CallAfter(0.1f, [&] {
        actor->said += "early ";
        actor->CallAfter(0.1f, [&] { actor->said += "from a call "; });
    });
    actor->CallAfter(0.5f, "cancelled", [&] { actor->said += "cancelled "; });
    engine.StepSeconds(0.15f);
    EXPECT_EQ(actor->said, "early ");
    actor->CancelCall("cancelled");
    EXPECT_FALSE(actor->IsCallPending("cancelled"));
    engine.StepSeconds(0.15f);
    EXPECT_EQ(actor->said, "early from a call ");
    engine.StepSeconds(1);
    EXPECT_EQ(actor->said, "early from a call late ");
}

TEST(Events, AHandlerMayChangeTheListDuringTheCall) {
    Event<int> event;
    int sum = 0;
    // This handler uses its captures after Clear, so the list has to keep it alive until it
    // returns. The first call still reaches the old second handler and adds 1; the next reaches
    // only the new one and adds 200.
    event.Add([&](int) {
        event.Clear();
        event.Add([&](int value) { sum += 100 * value; });
    });
    event.Add([&](int value) { sum += value; });
    const Event<int> copy = event;

    event(1);
    event(2);
    EXPECT_EQ(sum, 201);
    // The copy kept both first handlers. Its first one changes the original event, not the copy,
    // so only 3 is added.
    copy(3);
    EXPECT_EQ(sum, 204);
}

TEST_F(Routines, AHandlerLapsesWithItsOwner) {
    Event<> event;
    event.Add(actor.Get(), [] { FAIL() << "called after its owner had gone"; });
    actor->Destroy();
    engine.Step();
    event();
    EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace wick
