/*
 * Starts games from chosen coins and stored values, drives them by button presses, restarts and
 * direct calls, and checks coins, level, bonus days, advert spacing and career runs. A restart
 * comes between an action and many of the checks, so these see what was saved and not only what
 * was in memory.
 */
#include <gtest/gtest.h>

#include "core/daily_bonus_data.h"
#include "core/stored_keys.h"
#include "support/engine/test_engine.h"
#include "support/test_game.h"

namespace wick::test {
namespace {

using namespace game;

TEST(FirstStart, GivesTheStartingCoinsOnceAndKeepsSettings) {
    TestGame game({.coins = 0, .prefs = {{"FirstTime", 0}}});
    EXPECT_EQ(game->GetCurrentCoins(), 1500);
    game->SetIsSfxOn(false);
    // The second start must not pay again: the total stays 1500 and does not become 3000.
    game.Restart();
    EXPECT_EQ(CurrentScreen(), MenuState::MAIN_MENU);
    EXPECT_EQ(game->GetCurrentCoins(), 1500);
    EXPECT_FALSE(game->IsMusicOn());
}

TEST(FirstStart, ATotalOnABandsEdgeKeepsTheStoredLevel) {
    // A total of 200 lies on the edge between two bands and earns no level of its own, so the
    // stored 2 must stand.
    TestGame game({.prefs = {{key::kTotalRuns, 200}, {key::kLevel, 2}}});
    EXPECT_EQ(game->Total_level, 2);
}

TEST(DailyBonus, MovesOnADayStartsAgainWhenOneIsMissedAndPaysOnce) {
    // A claimed day 2 leads to day 3, an unclaimed one is offered again, and 25 hours late goes
    // back to day 0. A stored -1 or an impossible 40 also starts at day 0.
    const struct {
        int day, claimed, hoursLate, expectedDay;
    } cases[] = {{2, 1, 1, 3}, {2, 0, 1, 2}, {2, 1, 25, 0}, {-1, 1, 1, 0}, {5, 1, 1, 6}, {40, 0, 1, 0}};
    for (const auto& [day, claimed, hoursLate, expectedDay] : cases) {
        SCOPED_TRACE(fmt::format("day {}, {} hours late", day, hoursLate));
        TestGame game({.coins = 0, .prefs = {{key::kBonusDay, day}, {"BonusClaimed", claimed}}});
        game.RestartOnALaterDay(hoursLate);
        ASSERT_EQ(CurrentScreen(), MenuState::DAILY_BONUS);

        game.Press({"Claim"});
        game.Restart();
        EXPECT_EQ(CurrentScreen(), MenuState::MAIN_MENU);
        // The game began with 0 coins, so a second payment would show here.
        EXPECT_EQ(game->GetCurrentCoins(), game->GetDayReward(expectedDay));
        // Day 6 is the last and is stored as -1, from which the next claim starts at day 0, as in
        // the fourth case.
        EXPECT_EQ(Prefs::GetInt(key::kBonusDay), expectedDay == 6 ? -1 : expectedDay);
    }
}

TEST(DailyBonus, AClaimWhoseTableFailedToLoadPaysNothingAndLeavesTheDayToClaim) {
    TestGame game({.coins = 0, .prefs = {{key::kBonusDay, 2}, {"BonusClaimed", 1}}});
    game.RestartOnALaterDay();
    ASSERT_EQ(CurrentScreen(), MenuState::DAILY_BONUS);
    const std::string nextClaim = Prefs::GetString(key::kBonusTime);

    // Empties the table in memory only, so the restart further down has its rewards again.
    game->DailyBonusData->data.DailyRewards.clear();
    game.Press({"Claim"});
    EXPECT_EQ(CurrentScreen(), MenuState::MAIN_MENU);
    EXPECT_EQ(game->GetCurrentCoins(), 0);
    EXPECT_EQ(Prefs::GetInt("BonusClaimed"), 0);
    EXPECT_EQ(Prefs::GetString(key::kBonusTime), nextClaim);

    game.Restart();
    game.Back();
    ASSERT_EQ(CurrentScreen(), MenuState::DAILY_BONUS);
    game.Press({"Claim"});
    // Without this check a reward of 0 would let the next comparison pass with nothing paid.
    EXPECT_GT(game->GetDayReward(3), 0);
    EXPECT_EQ(game->GetCurrentCoins(), game->GetDayReward(3));
}

TEST(InterstitialGate, RefusesTheFirstRequestAndThenSpacesEachPlacement) {
    TestGame game;
    game->m_ZaprAdFrequencyList.clear();
    EXPECT_FALSE(game->ShowZaprAdsOnFrequency("Exit"));
    EXPECT_TRUE(game->ShowZaprAdsOnFrequency("Exit"));
    for (const char* unknown : {"NONE", "50Runs", "match_end"}) EXPECT_FALSE(game->ShowZaprAdsOnFrequency(unknown));

    game->StampInterstitial("Exit");
    // Two seconds after the stamp "Exit" is still refused while "Store" is free, so the wait is
    // kept per placement. Four seconds after it, "Exit" is free again.
    game.session.Step(2 * kFramesPerSecond);
    EXPECT_FALSE(game->ShowZaprAdsOnFrequency("Exit"));
    EXPECT_TRUE(game->ShowZaprAdsOnFrequency("Store"));
    game.session.Step(2 * kFramesPerSecond);
    EXPECT_TRUE(game->ShowZaprAdsOnFrequency("Exit"));
}

TEST(CareerRuns, ADecidedMatchIsAddedOnce) {
    // Whoever bats last adds CurrentMatchRuns, 143. Batting first in a full match adds the target
    // less one, 151 - 1 = 150, and bowling alone adds nothing.
    const struct {
        ePlayMode mode;
        bool battedLast;
        int added;
    } cases[] = {{ePlayMode::BAT_ONLY, true, 143},
                 {ePlayMode::BOWL_ONLY, false, 0},
                 {ePlayMode::BAT_AND_BOWL, true, 143},
                 {ePlayMode::BAT_AND_BOWL, false, 150}};
    TestGame game;
    for (const auto& [mode, battedLast, added] : cases) {
        const int before = game->Total_Runs;
        game->CurrPlayMode = mode;
        game->isPlayerBatting = battedLast;
        game->CurrentMatchRuns = 143;
        game->TargetRuns = 151;
        // The flag must be cleared for each row because the game is shared. The decision then runs
        // twice to show that the second call adds nothing.
        game->OncePerGameDecision = false;
        game->GameDecision();
        game->GameDecision();
        game->OnMatchSummaryNextButtonClick();
        EXPECT_EQ(Prefs::GetInt(key::kTotalRuns), before + added) << NameOf(mode);
    }
}

}  // namespace
}  // namespace wick::test
