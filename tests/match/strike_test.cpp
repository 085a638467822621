// Who faces the next ball after a wicket, in staged deliveries. The openers are 0 on strike and 1 at the other end, and
// the next man in is 2.

#include <gtest/gtest.h>

#include <functional>

#include "core/game_manager.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/fielding/fielder.h"
#include "support/staged_match.h"

namespace wick::test {
namespace {

using namespace game;

constexpr Delivery kStraight{.line = Line::AtTheStumps};
constexpr float kCatchFlight = 4.5f;  // seconds, long enough for the first run to be made under it
constexpr int kIntoTheRun = 5;        // frames

// The one furthest from the bat, so that a catch to him leaves time for a run.
Vec3 DeepFielder() {
    const auto depth = [](const Ref<Fielder>& fielder) {
        return Distance(fielder->IdlePosition, TheMatch().stumps->Position());
    };
    return std::ranges::max(TheMatch().Fielders, {}, depth)->IdlePosition;
}

// A ball fielded after it has bounced is also in the hand, so the second condition is what makes
// it a catch.
bool IsCatchInHand() {
    return TheBall().BallsShownInHand() > 0 && !TheBall().isBallGrounded;
}

// Returns with the ball still in the air, so that a case can add runs under it or wait for the
// take.
void Catch(StagedMatch& match) {
    match.Bowl().Loft(DeepFielder(), kCatchFlight);
}

void CatchAndSetOffAfterTheTake(StagedMatch& match) {
    Catch(match);
    match.Wait(IsCatchInHand);
    match.SetOff();
}

// The striker stands at the end that he has run to, and is sent off again.
void SetOffOnceOut(StagedMatch& match) {
    // Being out is not enough, as he may still be running; he has to have reached the line before
    // a new run can start from it. The state is set on the striker directly, not through SetOff.
    match.Wait([] { return TheStriker().isBatsManOut && TheStriker().isBatsmanAtCreaseEndLine; });
    TheStriker().setCurrentStateTo(BATSMAN_STATES::RUN);
}

// Needs a ball that is going to be fielded and thrown to the keeper. Starting with the throw less
// than 15 from the stumps makes the run too late.
void RunOutAfterThrowComesIn(StagedMatch& match) {
    match.Wait([] {
        return TheBall().isBallThrownAtWeeketKeeper &&
               Distance(TheBall().Position(), TheMatch().stumps->Position()) < 15;
    });
    match.SetOff();
}

// The new man, 2, takes the end that the dismissed man leaves. Crossing before a catch and the end
// of an over each swap who faces, while a run set off after the wicket must change nothing.
TEST(Strike, NextBallIsFacedAsTheWicketAndTheRunsBeforeItLeaveTheBatsmen) {
    const struct {
        const char* ball;
        std::function<void(StagedMatch&)> play;
        int striker, partner;  // at the next ball
        const char* dismissal;
        int out;
    } cases[] = {
        {"caught", Catch, 2, 1, "Caught Out", 0},
        {"caught, and a run set off after the take", CatchAndSetOffAfterTheTake, 2, 1, "Caught Out", 0},
        {"caught, and a run set off after the take and turned back",
         [](StagedMatch& match) {
             CatchAndSetOffAfterTheTake(match);
             match.session.Step(kIntoTheRun);
             match.TurnBack();
         },
         2, 1, "Caught Out", 0},
        {"caught once the batsmen had crossed",
         [](StagedMatch& match) {
             // The run starts under the long flight, so the batsmen cross before the catch: 1
             // comes to the striker's end and faces, and 2 joins at the other.
             Catch(match);
             match.SetOff();
         },
         1, 2, "Caught Out", 0},
        {"caught with the second run under way, and it turned back after the take",
         [](StagedMatch& match) {
             Catch(match);
             // One run alone would leave 1 to face, as in the case above. The second run swaps
             // them again, and turning it back after the take does not undo that, so 2 faces.
             match.Run(1).SetOff().Wait(IsCatchInHand);
             // A fatal assertion leaves only this lambda, so the checks after play still run.
             ASSERT_FALSE(TheStriker().insideCrease);
             match.TurnBack();
         },
         2, 1, "Caught Out", 0},
        {"caught off the over's last ball",
         [](StagedMatch& match) {
             // Five dots make the catch the sixth ball. The batsmen have not crossed, but the
             // change of ends puts 1 on strike.
             match.BowlDots(kBallsPerOver - 1);
             Catch(match);
         },
         1, 2, "Caught Out", 0},
        {"caught off the over's last ball, and a run set off after the take",
         [](StagedMatch& match) {
             match.BowlDots(kBallsPerOver - 1);
             CatchAndSetOffAfterTheTake(match);
         },
         1, 2, "Caught Out", 0},
        {"bowled, and a run set off after it",
         [](StagedMatch& match) {
             match.Bowl(kStraight);
             SetOffOnceOut(match);
         },
         2, 1, "Bowled out", 0},
        {"the non-striker run out at the keeper's end, and a run set off after it",
         [](StagedMatch& match) {
             // The non-striker was making for the keeper's end, so 2 replaces him there and faces,
             // with 0 as partner.
             match.Bowl().SetOff();
             SetOffOnceOut(match);
         },
         2, 0, "Run Out", 1},
        {"the striker run out going for a second, and a run set off after it",
         [](StagedMatch& match) {
             match.Bowl().Strand(true).Run(1);
             RunOutAfterThrowComesIn(match);
             SetOffOnceOut(match);
         },
         2, 1, "Run Out", 0},
    };
    for (const auto& [ball, play, striker, partner, dismissal, out] : cases) {
        SCOPED_TRACE(ball);
        StagedMatch match;
        const int runsBefore = TheMatch().CurrentMatchRuns;
        play(match);

        EXPECT_EQ(match.Finish().dismissal, dismissal);
        EXPECT_TRUE(TheMatch().BattingSide().at(out)->isOut);
        EXPECT_EQ(TheMatch().WicketCount, 1);
        EXPECT_EQ(TheGame().BatsManIndex, striker);
        EXPECT_EQ(TheGame().RunnerIndex, partner);
        // The view compares the text; == on two const char pointers would compare addresses.
        // Run-outs are left out because a run completed before one stands.
        if (std::string_view(dismissal) == "Caught Out") EXPECT_EQ(TheMatch().CurrentMatchRuns, runsBefore);
        EXPECT_EQ(match.TakeFaults(), 0);
    }
}

}  // namespace
}  // namespace wick::test
