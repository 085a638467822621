/*
 * Plays matches with the lessons switched on and checks when hints appear, what dismisses them and
 * when the teaching stops. Each test drives a session through deliveries and presses, then reads
 * the lesson's nodes and the saved counters that record its progress. Those counters must stop
 * rising once the lesson is over, so the tests bowl past its last delivery.
 */
#include <gtest/gtest.h>

#include "engine/ui/inspection.h"
#include "match/delivery/ball_script.h"
#include "match/roles.h"
#include "screens/bats_man_hand_tutorial.h"
#include "screens/bowling_hand_tutorial.h"
#include "support/test_match.h"

namespace wick::game {
namespace {

using test::TestMatch;

TEST(BattingLesson, TeachesOneStepADeliveryAndThenLetsTheMatchGo) {
    for (const int controls : {0, 1}) {
        SCOPED_TRACE(controls == 0 ? "swipes" : "buttons");
        TestMatch match(
            {.plan = {.mode = ePlayMode::BAT_ONLY}, .lessons = true, .prefs = {{"controlCount", controls}}});
        // The fourth ball goes beyond the lesson: the counter reads 1, 2, 3 and then 3 again.
        for (int ball = 1; ball <= 4; ++ball) {
            match.FinishBall();
            EXPECT_EQ(Prefs::GetInt("NoOfTutorialBallsHit"), std::min(ball, 3));
        }
        EXPECT_EQ(Prefs::GetInt("ShowingHandTutorial"), 0);
        EXPECT_FALSE(BatsManHandTutorial::Instance()->StartTutorial);
    }
}

TEST(BattingLesson, AHintOutlastsThePauseMenu) {
    TestMatch match({.plan = {.mode = ePlayMode::BAT_ONLY}, .lessons = true});
    match.PlayUntil([] { return BatsManHandTutorial::Instance()->LoftTut->IsActive(); });
    match.session.Back();
    match.session.Step(15);
    // The hint's control must not be tappable while the pause menu is open.
    EXPECT_FALSE(ui::FindTappable("Loft"));

    match.session.Press("Resume");
    match.session.Step(15);
    EXPECT_TRUE(ui::FindTappable("Loft"));
    // Time still stands after Resume because the hint is showing again, so leaving the menu must
    // not set the clock running.
    EXPECT_EQ(Time::Scale(), 0);
    match.FinishBall();
}

TEST(BattingLesson, TheMovementHintTakesATapOnTheArrowThatItPointsAt) {
    TestMatch match({.plan = {.mode = ePlayMode::BAT_ONLY}, .lessons = true});
    match.PlayUntil([] { return BatsManHandTutorial::Instance()->MovementTut->IsActive(); });
    match.session.Step(15);
    match.session.Press("MoveLeft");
    match.session.Step(5);
    // The press went to the real arrow control, and that alone has to dismiss the hint.
    EXPECT_FALSE(BatsManHandTutorial::Instance()->MovementTut->IsActive());
    match.FinishBall();
}

TEST(BowlingLesson, EndsForGoodAfterItsDeliveries) {
    TestMatch match({.plan = {.mode = ePlayMode::BOWL_ONLY}, .lessons = true});
    const BowlingHandTutorial& lesson = *BowlingHandTutorial::instance();
    match.PlayUntil([&] { return lesson.PowerTut->IsActive(); });
    EXPECT_TRUE(lesson.IstutorialOn());

    // Runs one delivery more than the limit, as the loop includes it: a limit of 3 would give four
    // balls, with the counter staying at 3.
    for (int ball = 0; ball <= lesson.MaxTimeToShowTut; ++ball) match.FinishBall();
    EXPECT_EQ(Prefs::GetInt("NoOfBallTutorial"), lesson.MaxTimeToShowTut);
    EXPECT_FALSE(lesson.TextBox->IsActive() || lesson.DirTut->IsActive());
}

}  // namespace
}  // namespace wick::game
