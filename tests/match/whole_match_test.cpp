/*
 * Plays matches with the bot, through to the summary or for just a few balls, and checks what the
 * scorer recorded along the way. TestMatch ties together the session, the bot and the scorer; its
 * plan chooses the mode, the seed and the skill. PlayToSummary runs the match unattended, while
 * Release and FinishBall split a delivery in two so that a test can step in between. The common
 * check is AddsUp, which holds an innings total against its parts.
 */
#include <gtest/gtest.h>

#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/scorer.h"
#include "support/test_match.h"

namespace wick::playtest {
namespace {

using namespace game;

// The batsmen and extras give 4 + 7 + 2 = 13 runs, one man out and 3 + 6 = 9 balls. Each further
// row alters one figure, with the balls wrong in both directions.
TEST(WholeMatch, ScorecardAddsUpOnlyWhenTheTotalTheWicketsAndTheBallsFacedAgree) {
    const struct {
        int runs, wickets, balls;
        bool addsUp;
    } cases[] = {{13, 1, 9, true}, {12, 1, 9, false}, {13, 0, 9, false}, {13, 1, 10, false}, {13, 1, 8, false}};
    for (const auto& [runs, wickets, balls, addsUp] : cases) {
        SCOPED_TRACE(fmt::format("{}/{} in {} balls", runs, wickets, balls));
        const InningsRecord innings{.runs = runs,
                                    .wickets = wickets,
                                    .balls = balls,
                                    .extras = 2,
                                    .batsmen = {{.runs = 4, .balls = 3, .out = true}, {.runs = 7, .balls = 6}}};
        EXPECT_EQ(innings.AddsUp(), addsUp);
    }
}

TEST(WholeMatch, NewPlayerGetsThroughTheLessonsToTheSummaryInEveryMode) {
    for (const ePlayMode mode : {ePlayMode::BAT_ONLY, ePlayMode::BOWL_ONLY, ePlayMode::BAT_AND_BOWL}) {
        SCOPED_TRACE(NameOf(mode));
        test::TestMatch match({.plan = {.mode = mode}, .lessons = true});
        ASSERT_TRUE(match.bot.PlayToSummary());

        EXPECT_NE(match.scorer.result, eMatchResult::NONE);
        // Batting and bowling gives two innings, the other modes one.
        ASSERT_EQ(match.scorer.innings.size(), mode == ePlayMode::BAT_AND_BOWL ? 2u : 1u);
        for (const InningsRecord& innings : match.scorer.innings) {
            EXPECT_GT(innings.runs, 0);
            EXPECT_TRUE(innings.AddsUp()) << ToJson(innings).Dump();
        }
    }
}

TEST(WholeMatch, PlaysWithTheKeeperStandingBackAndTheOlderBatCollision) {
    for (const bool olderBatCollision : {false, true}) {
        test::TestMatch match({.plan = {}, .keeperStandsBack = true, .olderBatCollision = olderBatCollision});
        ASSERT_TRUE(match.bot.PlayToSummary());
        const auto& balls = match.scorer.balls;
        // More than half must be struck: 4 of 7, since 7 / 2 is 3. An empty record fails, as 0 is
        // not above 0.
        EXPECT_GT(std::ranges::count(balls, true, &BallRecord::struck), std::ssize(balls) / 2);
    }
}

TEST(WholeMatch, EveryBoosterLeavesADeliveryThatEndsAndAScoreThatAddsUp) {
    using Booster = bool InGamecontroller::*;
    // Pointers to members let the loop set a booster by its index, whichever side is batting.
    constexpr Booster kBatting[] = {&InGamecontroller::use_Power_SpringBat, &InGamecontroller::use_Power_VampireBatsMan,
                                    &InGamecontroller::use_Power_BatMadUmpire};
    constexpr Booster kBowling[] = {&InGamecontroller::use_Power_SpeedBall, &InGamecontroller::use_Power_FireBall,
                                    &InGamecontroller::use_Power_BallMadUmpire};
    test::TestMatch match({.plan = {.mode = ePlayMode::BAT_AND_BOWL}});
    for (int ball = 0; !TheMatch().MatchEnd; ++ball) {
        match.Release();
        // The side is looked up for each ball, so the set changes with the innings, and ball % 3
        // goes round its three boosters. The flag is set after the release and before the ball is
        // played out.
        TheMatch().*(TheMatch().isPlayerBatting ? kBatting : kBowling)[ball % 3] = true;
        match.FinishBall();
    }
    ASSERT_EQ(match.scorer.innings.size(), 2u);
    for (const InningsRecord& innings : match.scorer.innings) EXPECT_TRUE(innings.AddsUp()) << ToJson(innings).Dump();
}

// Back pauses the game, which stops time. The change of state has to set the scale to 1 again, or
// the ball could not be finished.
TEST(WholeMatch, PauseInTheFrameThatEndsAnOverDoesNotLockTheGame) {
    test::TestMatch match({.plan = {.mode = ePlayMode::BOWL_ONLY}});
    match.session.Back();
    ASSERT_EQ(Time::Scale(), 0);
    TheMatch().setCurrentInGameStateTo(INGAME_STATES::BOWLER_SELECT_SCREEN);
    EXPECT_EQ(Time::Scale(), 1);
    match.FinishBall();
}

// Random input can lead to any result, so only the sums are checked.
TEST(WholeMatch, SurvivesRandomTouchesPausesAndRestarts) {
    test::TestMatch match({.plan = {.skill = Skill::Monkey}});
    ASSERT_TRUE(match.bot.PlayToSummary());
    for (const InningsRecord& innings : match.scorer.innings) EXPECT_TRUE(innings.AddsUp()) << ToJson(innings).Dump();
}

// Drawing a frame in each delivery must leave the hash of the six balls as it was, and another
// seed must change it.
TEST(WholeMatch, SeedAloneDecidesEveryMoveOfTheBall) {
    const auto hashOfAnOver = [](int seed, bool drawn) {
        test::TestMatch match({.plan = {.seed = seed}});
        for (int ball = 0; ball < 6; ++ball) {
            match.Release();
            if (drawn) match.session.Draw();
            match.FinishBall();
        }
        return match.scorer.hash;
    };
    const uint64_t undrawn = hashOfAnOver(1, false);
    EXPECT_EQ(hashOfAnOver(1, true), undrawn);
    EXPECT_NE(hashOfAnOver(2, false), undrawn);
}

}  // namespace
}  // namespace wick::playtest
