/*
 * Checks that numbers read from storage are brought within bounds before the game counts with
 * them. SaturatingSum is tested alone; the larger test plants damaged values, either before the
 * game starts or in a match that was left, and then looks at the game, the match and the stored
 * keys. Each case gets its own TestGame and runs play before check. AbandonQuickMatch and Resume
 * must be called in that order, as Resume answers the prompt for the match left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core/stored_keys.h"
#include "core/stored_numbers.h"
#include "match/control/in_game_controller.h"
#include "support/engine/test_engine.h"
#include "support/test_game.h"

namespace wick::test {
namespace {

using namespace game;

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Five overs on medium at Rajkot, left by closing the game with the opener on `openersRuns`.
void AbandonQuickMatch(TestGame& game, int openersRuns = 17) {
    game.Press({"Quick Match", "Overs", "Difficulty", "PayCoins", "Play RAJKOT"});
    game.AwaitMatch();
    game->PlayerTeam[0]->BatsmanRuns = openersRuns;
    game.Restart();
}

void Resume(TestGame& game) {
    game.Press({"Quick Match", "Yes"});
    game.AwaitMatch();
}

TEST(StoredNumbers, SumsSaturateAtTheEdgesOfAnInt) {
    // The first case passes the top by 353: 2,147,483,000 + 1,000 is 2,147,484,000, and an int
    // ends at 2,147,483,647. The last two cases have sums that fit and must come out exact.
    const struct {
        int total;
        // Wider than an int, so that an addend can itself lie outside the range. Cut down to 32
        // bits before the sum, 2^40 would become 0 and the total would not move.
        int64_t more;
        int expected;
    } cases[] = {
        {2'147'483'000, 1'000, kIntMax},
        {kIntMax, 1, kIntMax},
        {kIntMin, -1, kIntMin},
        {0, int64_t{1} << 40, kIntMax},
        {0, -(int64_t{1} << 40), kIntMin},
        {kIntMin, kIntMax, -1},
        {17, -20, -3},
    };
    for (const auto& [total, more, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} + {}", total, more));
        EXPECT_EQ(SaturatingSum(total, more), expected);
    }
}

// Each damage is planted in the progress file of a player, who then goes on as he would.
TEST(StoredNumbers, DamagedCountsIndicesAndTotalsAreBoundedAndTheirSumsSaturate) {
    // The damage text names the case in a failure, prefs are in place before the game starts, play
    // is what the player does, and check looks at the result.
    const struct {
        const char* damage;
        std::map<std::string, int> prefs;
        std::function<void(TestGame&)> play;
        std::function<void(TestGame&)> check;
    } cases[] = {
        {"an over of 200,000,000 deliveries left by an earlier match",
         {{"QBallsTypeList.Count", 200'000'000}},
         [](TestGame& game) {
             game.Press({"Quick Match", "Overs", "Difficulty", "PayCoins", "Play RAJKOT"});
             game.AwaitMatch();
         },
         [](TestGame&) {
             EXPECT_TRUE(Journalled("log", "QBallsTypeList.Count is 200000000"));
             // The new match must not inherit the count: the log names the bad value, and the
             // stored one is back at 0.
             EXPECT_EQ(Prefs::GetInt("QBallsTypeList.Count"), 0);
         }},
        {
            "a career total near the top, and a declined match's runs",
            {{key::kTotalRuns, 2'147'483'000}},
            [](TestGame& game) {
                AbandonQuickMatch(game);
                // Planted after the restart, so the declined match carries exactly 1,000 runs into
                // a total with room for only 647.
                Prefs::SetInt("QCurrentMatchRunsSET", 1'000);
                game.Press({"Quick Match", "No"});
            },
            [](TestGame& game) {
                EXPECT_EQ(game->Total_Runs, kIntMax);
                EXPECT_EQ(Prefs::GetInt(key::kTotalRuns), kIntMax);
            },
        },
        {"a career total below zero",
         {{key::kTotalRuns, -5}},
         [](TestGame&) {},
         [](TestGame& game) { EXPECT_EQ(game->Total_Runs, 0); }},
        {"a level past the highest, kept by a total on a band's edge",
         {{key::kTotalRuns, 200}, {key::kLevel, 2'000'000'000}},
         [](TestGame&) {},
         [](TestGame& game) { EXPECT_EQ(game->Total_level, 15); }},
        {"a stadium with matches left below zero",
         {{"MUMBAI_KeyUnlocked", -1}},
         [](TestGame&) {},
         [](TestGame& game) { EXPECT_EQ(game->GetStadiumUseCount(eStadium::MUMBAI), 0); }},
        {"a daily bonus on the last day that an int can count",
         {{key::kBonusDay, kIntMax}, {"BonusClaimed", 1}},
         [](TestGame& game) { game.RestartOnALaterDay(); },
         [](TestGame& game) {
             // Adding a day here would overflow, so the stored day stays at the top of the range.
             EXPECT_EQ(Prefs::GetInt(key::kBonusDay), kIntMax);
             EXPECT_EQ(game->BonusDay(), 0);
         }},
        {"a saved match whose figures pass every bound",
         {},
         [](TestGame& game) {
             AbandonQuickMatch(game);
             for (const char* key : {"QCurrentMatchRunsSET", "QTotalGameExtras", "QTargetRunsSET", "QNoOfOversDone",
                                     "QBallsTypeList.Count", "QPlayerTeamRuns"})
                 Prefs::SetInt(key, kIntMax);
             // The smallest int tests the lower bounds, as the largest tests the upper ones:
             // wickets must rise to 0 and overs to at least 1.
             Prefs::SetInt("QWicketCountSET", kIntMin);
             Prefs::SetInt("QTotalOversToPlay", kIntMin);
             Resume(game);
         },
         [](TestGame& game) {
             const InGamecontroller& match = *InGamecontroller::SharedInstance();
             EXPECT_EQ(match.CurrentMatchRuns, kMostRunsInAnInnings);
             EXPECT_EQ(match.TotalGameExtras, kMostRunsInAnInnings);
             EXPECT_EQ(match.WicketCount, 0);
             EXPECT_GE(match.TotalOversToPlay, 1);
             // A cap on the list itself, not just on a number: its stored count asks for over two
             // billion entries.
             EXPECT_LE(match.BallsTypeList.size(), static_cast<std::size_t>(kLongestOver));
             EXPECT_EQ(game->PlayerTeamRuns, kMostRunsInAnInnings);
         }},
        {"a player's record with more runs than an innings holds",
         {},
         [](TestGame& game) {
             // Two billion fits in an int, so the number is stored and read without loss; it is
             // refused for being more than an innings can hold.
             AbandonQuickMatch(game, 2'000'000'000);
             Resume(game);
         },
         [](TestGame& game) {
             EXPECT_TRUE(Journalled("log", "is unreadable"));
             // Unlike the match's own figures, which are cut to their bound, a player's record is
             // given up as a whole and starts again from 0.
             EXPECT_EQ(game->PlayerTeam[0]->BatsmanRuns, 0);
         }},
    };
    for (const auto& [damage, prefs, play, check] : cases) {
        SCOPED_TRACE(damage);
        // The prefs go in with the construction, so even values read while the game starts are the
        // damaged ones.
        TestGame game({.prefs = prefs});
        play(game);
        check(game);
    }
}

}  // namespace
}  // namespace wick::test
