#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "match/delivery/ball_script.h"
#include "match/fielding/fielder.h"
#include "match/fielding/wicket_keeper.h"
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

TEST(Fielding, TuningWithoutARowFallsBackOnThePackedOne) {
    StagedMatch match;
    const float packed = TheMatch().m_FielderAIInfo.m_RunSpeedMultiplier;
    TheGame().m_FielderAIData->data.m_FielderAIDataList.clear();
    TheMatch().m_FielderAIInfo = {};

    TheMatch().Init();
    EXPECT_EQ(TheMatch().m_FielderAIInfo.m_RunSpeedMultiplier, packed);
}

}  // namespace
}  // namespace wick::test
