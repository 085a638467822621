// Every achievement, earned by staged deliveries and the match's own scoring.

#include <gtest/gtest.h>

#include <set>

#include "core/find_first.h"
#include "core/game_manager.h"
#include "core/live_events_data.h"
#include "core/navigation.h"
#include "match/control/match_rules.h"
#include "menus/main.h"
#include "modes/achievement.h"
#include "support/staged_match.h"

namespace wick::test {
namespace {

using namespace game;

using enum ACHIEVEMENTS;
using Names = std::multiset<std::string>;

// Exactly these have been unlocked since the last look, each of them once.
void ExpectUnlocked(std::initializer_list<ACHIEVEMENTS> achievements) {
    // Names are compared so that a failure can be read. The multiset ignores the order of
    // unlocking but still tells an achievement unlocked twice from one unlocked once.
    Names expected, unlocked;
    for (const ACHIEVEMENTS one : achievements) expected.insert(NameOf(one));
    // The exchange leaves the list empty, so the next call sees only what has been unlocked since
    // this one.
    for (const ACHIEVEMENTS one : std::exchange(Achievement::SharedInstance()->achievementList, {}))
        unlocked.insert(NameOf(one));
    EXPECT_EQ(unlocked, expected) << "at " << TheMatch().CurrentMatchRuns << " for " << TheMatch().WicketCount;
}

void HitFours(StagedMatch& match, int count) {
    for (int ball = 0; ball < count; ++ball) match.Bowl().HitFour().Finish();
}

// Stops at the first total that reaches the target, which may lie beyond it: from 36 a target of
// 50 ends at 54. The six is asserted on each ball, since a ball without runs could otherwise keep
// the loop going for ever.
void HitSixesUpTo(StagedMatch& match, int runs) {
    while (TheMatch().CurrentMatchRuns < runs) ASSERT_EQ(match.Bowl().HitSix().Finish().runs, 6);
}

// The line decides what comes of the missed ball: at the stumps it takes a wicket, outside off it
// is only a dot ball.
void BowlPastTheBat(StagedMatch& match, Line line, int count) {
    for (int ball = 0; ball < count; ++ball) match.Bowl({.line = line}).BeatTheBat(line).Finish();
}

void ConcedeFourByes(StagedMatch& match) {
    EXPECT_EQ(match.Bowl().RollOverRope().Finish().runs, 4);
}

void RestartAtTheMainMenu(StagedMatch& match) {
    match.session.Restart();
    // The canvas is asked for first, so a main menu state without a canvas does not yet count as
    // arrived.
    match.Wait([] { return Main::Canvas() && CurrentScreen() == MenuState::MAIN_MENU; });
    match.session.Step(2 * kFramesPerSecond);
}

TEST(Feats, FoursEarnTheirsOnceHoweverOftenTheyAreHit) {
    StagedMatch match;
    HitFours(match, 2);
    ExpectUnlocked({});
    HitFours(match, 1);
    ExpectUnlocked({BOUNDARY_BLASTER});
    // Six fours make 24 runs, the total at which the innings of sixes below earns BALL_BLASTER
    // too.
    HitFours(match, 3);
    ExpectUnlocked({BALL_BLASTER, SERIAL_HITTER});

    // What was earned before the match was quit must not be earned again after it is resumed, even
    // by a whole over of fours.
    match.QuitAndResume();
    HitFours(match, kBallsPerOver);
    ExpectUnlocked({});
}

// No limited-overs match is long enough for two thousand runs.
TEST(Feats, AnInningsOfSixesInTheTimelessMatchEarnsTheRestOfTheBatsmans) {
    StagedMatch match;
    RestartAtTheMainMenu(match);
    GameManager& game = TheGame();
    game.CurrPlayingEvent = FindFirst(game.LiveEventsData->data.LiveEvents, &LiveEvent::EventId, "timeless_match");
    // The match is loaded from this event, so a missing one has to stop the test here.
    ASSERT_TRUE(game.CurrPlayingEvent);
    game.LoadIngameFromLiveEvent();
    ASSERT_TRUE(match.bot.PlayToFirstBall());

    const struct {
        int runs;
        std::initializer_list<ACHIEVEMENTS> earned;
    } milestones[] = {
        {12, {}},
        {18, {POWER_HITTER}},
        {24, {BALL_BLASTER}},
        {30, {GOLDEN_OVER_BAT}},
        {36, {THUNDER_BLADE}},
        {50, {RAISE_TO_BAT, QUICK_HITTER}},
        {100, {RUN_MACHINE, THUNDERWICK}},
        {498, {}},
        {500, {TIMBERLOCK}},
        {1998, {}},
        {2000, {BLADE_MASTER, GRANDOVAR}},
    };
    // The rows that earn nothing show that an award does not come a hit too early: 498 earns none,
    // and the next six, at 504, brings TIMBERLOCK.
    for (const auto& [runs, earned] : milestones) {
        // An assertion that fails in the helper returns only from the helper. The macro passes the
        // failure on and ends the test.
        ASSERT_NO_FATAL_FAILURE(HitSixesUpTo(match, runs));
        ExpectUnlocked(earned);
    }
}

TEST(Feats, BowlingASideOutCheaplyEarnsTheWicketTakers) {
    StagedMatch match(ePlayMode::BOWL_ONLY);
    BowlPastTheBat(match, Line::AtTheStumps, 3);
    ExpectUnlocked({THE_DESOLATOR, BATSMEN_DILEMMA});
    // Looking after three, four and six wickets ties the awards to the ball that earned them.
    BowlPastTheBat(match, Line::AtTheStumps, 1);
    ExpectUnlocked({THE_WRECKING_BALL});
    BowlPastTheBat(match, Line::AtTheStumps, 2);
    ExpectUnlocked({BATSMEN_NIGHTMARE, RAISE_TO_BALL, GOLDEN_OVER_BALL});

    for (int ball = 0; ball < 3; ++ball) ConcedeFourByes(match);
    // With the six before, these four make ten wickets and end the innings. NUKER is looked for
    // only once the match is over.
    BowlPastTheBat(match, Line::AtTheStumps, 4);
    match.Wait([] { return TheMatch().MatchEnd; });
    ExpectUnlocked({NUKER});
}

TEST(Feats, EachOfThreeMaidensInARowEarnsOne) {
    StagedMatch match(ePlayMode::BOWL_ONLY);
    for (const ACHIEVEMENTS earned : {RAISE_TO_BALL, THE_BOWL_NATOR, DOT_KING}) {
        BowlPastTheBat(match, Line::OutsideOff, kBallsPerOver);
        // The third maiden ends the match, so its award is looked for after MatchEnd.
        if (earned == DOT_KING) match.Wait([] { return TheMatch().MatchEnd; });
        ExpectUnlocked({earned});
    }
}

TEST(Feats, ACareersWicketsEarnOneAtEachMilestone) {
    StagedMatch match(ePlayMode::BOWL_ONLY);
    for (const auto& [wickets, earned] :
         {std::pair{100, WICKET_SLAYER}, {200, WICKET_MASTER}, {500, THE_GOLDEN_HAND}}) {
        // The saved count is set one short of the milestone, so the next wicket completes it: 99
        // and 1 make 100.
        Prefs::SetInt("TotalWicketCount", wickets - 1);
        BowlPastTheBat(match, Line::AtTheStumps, 1);
        ExpectUnlocked({earned});
        // The runs keep the over from being a maiden, which would unlock RAISE_TO_BALL as well and
        // upset the exact comparison.
        ConcedeFourByes(match);
        BowlPastTheBat(match, Line::OutsideOff, 1);
    }
}

TEST(Feats, TheSeventiethTournamentWicketIsHonouredInTheNextMatchOutsideIt) {
    StagedMatch match(ePlayMode::BOWL_ONLY);
    Prefs::SetInt("TournamentWicketCount", 69);
    // This wicket falls outside a tournament and must not count towards the seventy, so nothing is
    // unlocked.
    BowlPastTheBat(match, Line::AtTheStumps, 1);
    ExpectUnlocked({});

    RestartAtTheMainMenu(match);
    match.session.Press("Tournament");
    // Plays on until the player's side is to bowl, however long it may bat first. The controller
    // is checked before TheMatch() is asked for anything.
    match.PlayUntil([] {
        return InGamecontroller::SharedInstance() && CurrentScreen() == MenuState::SELECT_BOWLER &&
               !TheMatch().isPlayerBatting;
    });
    // The seventieth tournament wicket, 69 and this one. Its award is looked for only after the
    // return to a match outside the tournament.
    BowlPastTheBat(match, Line::AtTheStumps, 1);

    match.QuitAndResume();
    ASSERT_FALSE(TheGame().isPlayingTournament());
    // A dot ball is enough to bring the award, since the count was already complete and no further
    // wicket is needed.
    BowlPastTheBat(match, Line::OutsideOff, 1);
    ExpectUnlocked({MASTER_OF_THE_BALL});
}

}  // namespace
}  // namespace wick::test
