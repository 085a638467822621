/*
 * Drives the animated figures of a match as the game would, by setting integers on their animators
 * and stepping the engine, and compares the names of the states they pass through with the
 * expected row. Other tests hold the controllers' clips against the tables in Configs, or measure
 * where a hand, a bat or a bail is at a given moment. The fixture gives each test a fresh engine
 * and a root node to build under. A request takes effect as the engine steps, so the order of
 * setting and stepping is part of what is tested.
 */
#include "scenes/cast/controllers.h"

#include "engine/animation/motion.h"
#include "presentation/state_machine_control.h"
#include "scenes/cast.h"
#include "support/engine/test_engine.h"

namespace wick::game::cast {
namespace {

using Names = std::vector<std::string>;

struct Cast : testing::Test {
    /// The states that the animator goes through in that time, the present one first.
    Names Watch(const anim::Animator& animator, float seconds) {
        Names states{std::string(animator.CurrentState().name)};
        for (int frame = 0; frame < RoundToInt(seconds * kFramesPerSecond); ++frame) {
            engine.Step();
            // The state is sampled once a frame and noted when its name changes, so a state
            // entered and left within one step, or entered again from itself, does not show. A
            // second Watch starts with the state that the first ended in.
            if (!animator.CurrentState().IsName(states.back())) states.emplace_back(animator.CurrentState().name);
        }
        return states;
    }

    test::TestEngine engine;
    Node& root = Node::Create("Cast");
};

// Gives null for an unknown name, which the table tests turn into a failure that prints the row.
anim::ClipRef ClipNamed(const anim::ControllerRef& controller, const std::string& name) {
    const std::vector<anim::ClipRef> clips = controller->Clips();
    const auto found = std::ranges::find(clips, name, &anim::Clip::name);
    return found == clips.end() ? nullptr : *found;
}

JsonValue::Array TableRows(const std::string& table, const char* list) {
    return JsonValue::Parse(Assets::Read("Configs/" + table).value())[list].AsArray();
}

TEST_F(Cast, EveryEventOfATableLiesWithinAClipOfItsController) {
    const struct {
        const char* table;
        const char* list;
        anim::ControllerRef controller;
    } cases[] = {{"FielderStateData", "m_FielderDataList", FielderController()},
                 {"WicketkeeperStateData", "m_WicketkeeperDataList", KeeperController()}};
    for (const auto& [table, list, controller] : cases) {
        std::size_t listed = 0, marked = 0;
        for (const JsonValue& row : TableRows(table, list)) {
            const anim::ClipRef clip = ClipNamed(controller, row["m_clipName"].AsString());
            ASSERT_TRUE(clip) << row.Dump();
            for (const JsonValue& event : row["m_EventList"].AsArray()) {
                // The last frame allowed is three short of the count: a clip of 30 frames may have
                // an event at 27, but not at 28.
                EXPECT_LE(event["m_FrameNo"].AsInt(), clip->motion->FrameCount() - 3) << row.Dump();
                ++listed;
            }
        }
        for (const anim::ClipRef& clip : controller->Clips()) marked += clip->motion->marks.size();
        // The rows are walked one way only, so the totals catch the reverse: marks on a clip that
        // the table leaves out make marked the larger.
        EXPECT_EQ(listed, marked) << "a clip with events has no row in " << table;
    }
}

TEST_F(Cast, EveryShotStateHasARowWhoseClipCarriesItsHitWindow) {
    const anim::ControllerRef controller = StrikerController();
    std::set<int> shots;
    for (const JsonValue& row : TableRows("BatsmanStateData", "m_BatsmanDataList")) {
        // This table leaves out the prefix that the clips' names carry, unlike the fielders' and
        // keepers' tables.
        const anim::ClipRef clip = ClipNamed(controller, "Batsman@" + row["m_clipName"].AsString());
        ASSERT_TRUE(clip) << row.Dump();
        if (!row["m_IsBattingShot"].AsBool()) continue;
        shots.insert(row["m_State"].AsInt());
        // The hit frame must lie within its window and the window within the clip; equal
        // neighbours pass, so a window may be a single frame.
        const std::array frames{0, row["m_HitFrameMin"].AsInt(), row["m_HitFrame"].AsInt(),
                                row["m_HitFrameMax"].AsInt(), clip->motion->FrameCount()};
        EXPECT_TRUE(std::ranges::is_sorted(frames)) << row.Dump();
        EXPECT_TRUE(controller->FindState(clip->name + "_return")) << clip->name;
    }
    EXPECT_EQ(shots, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 41, 43, 45, 47, 49, 51}));
}

TEST_F(Cast, StrokeIsPlayedOnceAndClearsItsRequest) {
    anim::Animator& striker = *BuildStriker(root, {}).animator;
    striker.SetInteger("ReadyToBat", 1);
    engine.Step();
    striker.SetInteger("ReadyToBat", 1);
    striker.SetInteger("BattingState", 8);
    EXPECT_EQ(Watch(striker, 5), (Names{"ReadyToBatting", "Batsman@Pull", "Batsman@Pull_return", "AfterShot"}));
    // The test never resets the stroke itself. Ending in AfterShot for the rest of the five
    // seconds shows that it was not played again.
    EXPECT_EQ(striker.GetInteger("BattingState"), 0);

    striker.SetInteger("Restart", 1);
    EXPECT_EQ(Watch(striker, 1), (Names{"AfterShot", "Restart", "Batsman@Idle_Stand", "ReadyToBatting"}));
}

TEST_F(Cast, RunCalledEarlyWaitsForTheHitOfEitherHander) {
    for (const bool leftHanded : {false, true}) {
        const Batsman striker = BuildStriker(root, {});
        ClipNamed(striker.rightController, "Batsman@SquareCut")->AddEvent({0.3f, "hit"});
        if (leftHanded) striker.animator->SetController(striker.leftController);
        std::optional<Vec3> hitAt;
        striker.animator->eventFired.Add([&](const anim::ClipEvent&) {
            // The bat moves on after the hit, so its sweet spot has to be read while the event
            // fires, not after Watch returns.
            hitAt = (leftHanded ? striker.sweetSpotLeft : striker.sweetSpotRight)->Position();
        });
        striker.animator->SetInteger("ReadyToBat", 1);
        striker.animator->SetInteger("BattingState", 11);
        engine.Step(2);
        // Two frames in, the stroke is under way but the hit has not come. The run is asked for
        // now, and must not cut the stroke off before its event.
        striker.animator->SetInteger("BattingState", 0);
        striker.animator->SetInteger("RunningState", 1);

        EXPECT_EQ(Watch(*striker.animator, 1), (Names{"Batsman@SquareCut", "Batsman@Runner"}));
        ASSERT_TRUE(hitAt);
        // The hit point is given for a right-hander; a left-hander's is its mirror image, so an x
        // of 0.5 becomes -0.5 while y and z stay.
        EXPECT_LT(Distance(*hitAt, HitPointOf("Batsman@SquareCut") * Vec3{leftHanded ? -1.0f : 1.0f, 1, 1}), 0.01f);
    }
}

TEST_F(Cast, FielderGoesFromRunToCatchToThrowWithTheOldRequestsStillSet) {
    anim::Animator& fielder = *BuildFielder(root, {}).animator;
    fielder.SetInteger("FetchBall", 2);
    engine.Step();
    // FetchBall is left at 2 here, and FielderCatch at 3 when the throw is asked for, so each
    // newer request must win over the older ones.
    fielder.SetInteger("FielderCatch", 3);
    EXPECT_EQ(Watch(fielder, 3), (Names{"Fielder@Sprint", "Fielder@CatchWaist"}));
    fielder.SetInteger("Throw", 1);
    EXPECT_EQ(Watch(fielder, 3), (Names{"Fielder@CatchWaist", "Fielder@ThrowShort", "AfterThrow", "Fielder@Idle"}));
}

TEST_F(Cast, EachSignalEndsInExactlyOneEntryOfTheUmpiresIdleState) {
    anim::Animator& umpire = *BuildUmpire(root, {}).animator;
    engine.Step();
    std::vector<int> seenOnEntry;
    // Added after the first step, so the entry into the starting state is not counted. The
    // decision must still be readable on entry, and be back at 0 by the end.
    StateMachineControl::StateMachineEnterCallaback().Add([&](anim::Animator& animator, const anim::StateInfo&, int) {
        seenOnEntry.push_back(animator.GetInteger("UmpireDecision"));
    });

    const std::vector decisions{1, 2, 3, 4, 5, 6, 7, 8, 11};
    for (const int decision : decisions) {
        umpire.SetInteger("UmpireDecision", decision);
        engine.StepSeconds(3);
    }
    // A signal that entered twice would add a number and one that did not enter would leave a gap,
    // so equal lists mean one entry each, in order.
    EXPECT_EQ(seenOnEntry, decisions);
    EXPECT_EQ(umpire.GetInteger("UmpireDecision"), 0);
}

TEST_F(Cast, KeeperHoldsATakeButReturnsFromAPassByHimself) {
    anim::Animator& keeper = *BuildKeeper(root, {}).animator;
    engine.Step();
    keeper.SetInteger("WicketKeeperState", 3);
    EXPECT_EQ(Watch(keeper, 3), (Names{"Keeper@Idle", "Keeper@TakeLeft"}));
    keeper.SetInteger("WicketKeeperState", 38);
    EXPECT_EQ(Watch(keeper, 3), (Names{"Keeper@TakeLeft", "Keeper@Pass", "Keeper@Idle"}));
}

TEST_F(Cast, BowlersHandIsAtTheReleasePointWhenHisWaitEnds) {
    for (const Pace pace : {Pace::Fast, Pace::Spin}) {
        Node& node = root.AddChild("Bowler");
        const RunUp runUp = MakeRunUp("RunUp", pace, 0.4f, -8.8f);
        auto& player = node.Add<anim::ClipPlayer>(std::vector{runUp.clip});
        const Bowler bowler = BuildBowler(node, {});
        bool throwing = false;
        player.eventFired.Add([&](const anim::ClipEvent&) { throwing = true; });
        engine.Step();

        player.Play();
        bowler.animator->SetInteger("BowlerType", pace == Pace::Spin ? 3 : 1);
        ASSERT_TRUE(engine.StepUntil([&] { return throwing; }));
        // The flag becomes 1 for the fast bowler and 0 for the spinner, who delivers on his
        // BowlerType alone.
        bowler.animator->SetInteger("DeliverBall", pace == Pace::Fast);
        // The wait is rounded up to whole frames with one to spare: 12.3 frames become 14 steps.
        engine.Step(static_cast<int>(std::ceil(runUp.timeToThrow * kFramesPerSecond)) + 1);
        EXPECT_LT(Distance(bowler.ballInHand->node().Position(), runUp.release), 0.01f);
        // The run-up clip must outlast the release, so that it still carries the bowler on after
        // the ball has gone.
        EXPECT_TRUE(player.IsPlaying());
    }
}

TEST_F(Cast, BrokenWicketComesToRestAndIsPutBackByTheLastClip) {
    const Wicket wicket = BuildWicket(root, "Stumps");
    const Node& bail = *wicket.node->FindChild("Bail_1");
    const Vec3 home = bail.Position();
    ASSERT_EQ(wicket.clips.size(), 11u);
    for (const anim::ClipRef& clip : std::span(wicket.clips).first(10)) {
        wicket.clipPlayer->CrossFade(clip->name);
        engine.StepSeconds(2);
        EXPECT_NEAR(bail.Position().y, 0.025f, 0.01f) << clip->name;
        wicket.clipPlayer->CrossFade(wicket.clips.back()->name);
        engine.StepSeconds(1);
        // The last clip must restore the place exactly, not nearly, so that each break starts from
        // the same wicket and no error builds up over the ten rounds.
        EXPECT_EQ(bail.Position(), home) << clip->name;
    }
}

}  // namespace
}  // namespace wick::game::cast
