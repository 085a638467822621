#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/fielder_ai_data.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/render/interpolated.h"
#include "engine/render/mesh_renderer.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/fielding/fielder.h"
#include "match/fielding/wicket_keeper.h"
#include "scenes/cast.h"
#include "support/staged_match.h"

namespace wick::test {
namespace {

using namespace game;

TEST(Fielding, BallAlongTheGroundIsReturnedOrReachesTheRopeInEveryDirection) {
    StagedMatch match;
    TheMatch().TotalOversToPlay = 10;
    TheGame().OverLimit = 10;
    int returned = 0;
    for (int yaw = 15; yaw < 360; yaw += 30) {
        for (const float speed : {4.0f, 16.0f, 30.0f}) {
            SCOPED_TRACE(fmt::format("{} degrees at {}", yaw, speed));
            const playtest::BallRecord ball = match.Bowl().Hit(Quat::Euler(5, yaw, 0) * kForward * speed).Finish();
            EXPECT_LT(ball.seconds, 15);
            returned += ball.runs == 0;
        }
    }
    EXPECT_GT(returned, 24);
}

TEST(Fielding, CatchBeingPreparedDoesNotOutliveTheDelivery) {
    StagedMatch match;
    Fielder& fielder = *TheMatch().Fielders.front();
    fielder.SetCatchStateAfterDelay(80, fielder.IdlePosition + kUp, false);
    fielder.ActivateFielderAfterDelay();
    TheMatch().resetPlayers();

    match.session.Step(3 * kFramesPerSecond);
    EXPECT_FALSE(fielder.activate);
    EXPECT_FALSE(TheBall().isBallReadyToCollectByFielder);
}

TEST(Fielding, ClipTableCannotCallAMethodThatIsNoEvent) {
    StagedMatch match;
    TheMatch().Fielders.front()->OnAnimEvent("MakeFielderAppeal");
    TheKeeper().OnAnimEvent("BookRunOut");
    match.session.Step(2);

    EXPECT_EQ(TheMatch().Fielders.front()->currentState, FIELDER_STATES::IDLE);
    EXPECT_EQ(TheMatch().WicketCount, 0);
}

TEST(Fielding, AFielderAskedToGetReadyAgainIsPutBackInHisStance) {
    StagedMatch match;
    Fielder& fielder = *TheMatch().Fielders.front();
    anim::Animator& animator = *fielder.Fielder_Animator;
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"nothing", [] {}},
        {"he leaves his stance", [&] { animator.SetInteger("ReadyToField", 4); }},
        {"his stance is cut", [&] { animator.SetInteger("ReadyToField", 1); }},
        {"he is sent back to idle", [&] { fielder.ResetToIdle(); }},
    };
    for (const auto& [change, make] : cases) {
        SCOPED_TRACE(change);
        fielder.MakeFielderReady();
        make();
        fielder.MakeFielderReady();
        EXPECT_EQ(fielder.currentState, FIELDER_STATES::GET_READY);
        EXPECT_EQ(animator.GetInteger("ReadyToField"), 2);
    }
}

TEST(Fielding, TuningWithoutARowFallsBackOnThePackedOne) {
    StagedMatch match;
    const float packed = TheMatch().m_FielderAIInfo.m_RunSpeedMultiplier;
    TheGame().m_FielderAIData->data.m_FielderAIDataList.clear();
    TheMatch().m_FielderAIInfo = {};

    TheMatch().Init();
    EXPECT_EQ(TheMatch().m_FielderAIInfo.m_RunSpeedMultiplier, packed);
}

// The difficulty makes the fielders run faster or slower than their strides were made for, and the strides keep up:
// from the moment a foot of a running fielder is planted to the moment it lifts, it stays where it was put down.
TEST(Fielding, ARunningFieldersPlantedFootStaysPutAtEverySpeed) {
    constexpr float kPlanted = 0.037f;  // metres: the toes' joint on the ground, and a hair more
    constexpr int kShortestStance = 3;  // frames; a shorter one tells too little between fixed steps
    constexpr int kFramesToFadeIn = 6;  // while the clip before still shows, the feet are neither one's nor the other's
    struct Foot {
        Ref<anim::Animator> animator;
        Ref<Node> toes;
        anim::ClipRef clip;
        int framesInClip = 0;
        Vec3 plantedAt, lastAt;
        int framesPlanted = 0;
    };
    std::vector<float> multipliers{0.6f, 1.0f, 1.12f};
    for (std::size_t i = 0; i < multipliers.size(); ++i) {
        const float multiplier = multipliers[i];
        SCOPED_TRACE(multiplier);
        StagedMatch match;
        if (i == 0) {
            // Also the slowest and the fastest of the packed levels, so that a retuned level cannot outrun the strides.
            const auto [slowest, fastest] = std::ranges::minmax(TheGame().m_FielderAIData->data.m_FielderAIDataList, {},
                                                                &FielderAIInfo::m_RunSpeedMultiplier);
            for (const float packed : {slowest.m_RunSpeedMultiplier, fastest.m_RunSpeedMultiplier}) {
                if (std::ranges::find(multipliers, packed) == multipliers.end()) multipliers.push_back(packed);
            }
        }
        TheMatch().m_FielderAIInfo.m_RunSpeedMultiplier = multiplier;
        std::vector<Foot> feet;
        for (const Ref<Fielder>& fielder : TheMatch().Fielders) {
            for (const char* toes : {"toes_L", "toes_R"}) {
                const Ref<anim::Animator> animator = fielder->Fielder_Animator;
                feet.push_back({animator, animator->node().Get<anim::Rig>()->Attach("Probe", toes)});
            }
        }
        float worstSlide = 0;  // metres a second
        int stances = 0;
        match.session.stepped.Add([&] {
            for (Foot& foot : feet) {
                const anim::ClipRef clip = foot.animator->CurrentClip();
                foot.framesInClip = std::exchange(foot.clip, clip) == clip ? foot.framesInClip + 1 : 0;
                const bool striding = clip && (clip->name == "Fielder@Run" || clip->name == "Fielder@Sprint") &&
                                      foot.framesInClip > kFramesToFadeIn;
                const Vec3 toes = render::DrawnPose(*foot.toes).position;
                if (striding && toes.y < kPlanted) {
                    if (foot.framesPlanted++ == 0) foot.plantedAt = toes;
                    foot.lastAt = toes;
                    continue;
                }
                if (foot.framesPlanted >= kShortestStance) {
                    const float seconds = static_cast<float>(foot.framesPlanted - 1) / kFramesPerSecond;
                    worstSlide = std::max(worstSlide, Distance(foot.lastAt, foot.plantedAt) / seconds);
                    ++stances;
                }
                foot.framesPlanted = 0;
            }
        });
        match.Bowl().Hit(Quat::Euler(5, 150, 0) * kForward * 22).Finish();
        EXPECT_GT(stances, 5);
        EXPECT_LT(worstSlide, 0.5f) << "metres a second";
    }
}

// The drawn ball skips looking through the hands while the count says that none shows a ball, and so the count has to
// follow every ball that is shown in a hand or hidden again.
TEST(Fielding, BallsShownInHandAreCountedThroughPickUpsThrowsAndTakes) {
    StagedMatch match;
    const auto shownInHand = [] {
        int shown = 0;
        for (const Ref<Node>& glove : {TheKeeper().BallPositionLeftGlove, TheKeeper().BallPositionRightGlove})
            shown += glove->Get<render::MeshRenderer>()->IsEnabled();
        for (const Ref<Fielder>& fielder : TheMatch().Fielders)
            shown += fielder->DummyballPosition->Get<render::MeshRenderer>()->IsEnabled();
        return shown;
    };
    int mostShown = 0;
    const auto playOut = [&] {
        const std::size_t scored = match.scorer.balls.size();
        const bool isOver = match.session.StepUntil([&] {
            EXPECT_EQ(TheBall().BallsShownInHand(), shownInHand());
            mostShown = std::max(mostShown, shownInHand());
            return match.scorer.balls.size() > scored;
        });
        ASSERT_TRUE(isOver);
        match.Finish();
        EXPECT_EQ(TheBall().BallsShownInHand(), shownInHand());
    };

    for (int yaw = 15; yaw < 360; yaw += 60) {
        SCOPED_TRACE(fmt::format("hit at {} degrees", yaw));
        match.Bowl().Hit(Quat::Euler(5, yaw, 0) * kForward * 16);
        playOut();
    }
    SCOPED_TRACE("left to the keeper");
    match.LetGo();
    playOut();
    EXPECT_GT(mostShown, 0);
}

// Until somebody is sent for the ball, each fielder at rest turns to face the striker: also while the keeper holds it,
// since his taking it sends nobody.
TEST(Fielding, FieldersAtRestFaceTheStrikerWhileTheKeeperHoldsTheBall) {
    StagedMatch match;
    match.Bowl().BeatTheBat(Line::OutsideOff);
    match.Wait([] { return TheBall().isBallAtWicketKeeper(); });
    ASSERT_FALSE(Fielder::Shared().IsAnyoneSent());

    std::vector<Ref<Fielder>> atRest;
    for (const Ref<Fielder>& fielder : TheMatch().Fielders) {
        const bool isResting =
            fielder->currentState == FIELDER_STATES::IDLE || fielder->currentState == FIELDER_STATES::GET_READY;
        if (fielder->Bowler || !isResting) continue;
        fielder->node().Rotate({0, 90, 0});
        atRest.push_back(fielder);
    }
    ASSERT_FALSE(atRest.empty());
    match.session.Step(2);
    ASSERT_TRUE(TheBall().isBallAtWicketKeeper());
    for (const Ref<Fielder>& fielder : atRest) {
        SCOPED_TRACE(fielder->node().Name());
        const Vec3 toStriker = OnGround(TheStriker().node().Position() - fielder->node().Position()).Normalized();
        EXPECT_GT(Dot(OnGround(fielder->node().Forward()).Normalized(), toStriker), 0.9999f);
    }
}

// The bowler's dive clears the word that he has been sent, so when it misses, the ball is left to the nearest of the
// others, who is sent for it at once: nobody else had been, and around the square nobody else would be, so that a ball
// that came to rest there would stand until the delivery was called off.
TEST(Fielding, ABallThatTheBowlersDiveMissesIsFetchedByAnotherFielder) {
    StagedMatch match;
    match.Bowl().Hit({0.5f, 0, -6});
    Fielder& bowler = *TheBowler().fielderBow;
    match.Wait([&] { return bowler.currentState == FIELDER_STATES::MOVE_TOWARDS_BALL; });
    match.session.Step(5);  // the ball's collisions are back on after the hit, and he is still the only one sent
    ASSERT_EQ(bowler.currentState, FIELDER_STATES::MOVE_TOWARDS_BALL);
    ASSERT_FALSE(Fielder::Shared().fieldingActivated);

    bowler.isBallCollectionNotPossibleOnDive = true;
    bowler.setCurrentStateTo(FIELDER_STATES::DIVE_FEET_1);
    // As the dive that misses leaves it: beside him, and rolling a little further away.
    BallScript& ball = TheBall();
    ball.isBallReadyToCollectByFielder = false;
    ball.m_ballRigidbody->SetKinematic(true);
    ball.m_ballRigidbody->SetKinematic(false);
    ball.node().SetPosition(OnGround(bowler.node().Position()) + Vec3{2, cast::kBallRadius, 0});
    ball.m_ballRigidbody->SetVelocity({2, 0, 0});
    bowler.OnAnimEvent("OnFieldAnimationCompleteEvent");

    const auto isAnotherSent = [] {
        return std::ranges::any_of(TheMatch().Fielders,
                                   [](const Ref<Fielder>& fielder) { return !fielder->Bowler && fielder->activate; });
    };
    EXPECT_TRUE(match.session.StepUntil(isAnotherSent, 2 * kFramesPerSecond));
    EXPECT_LT(match.Finish().seconds, 15);
}

}  // namespace
}  // namespace wick::test
