/*
 * Leaves a staged match at chosen moments, by quitting or by killing the game, resumes it and
 * checks that nothing was lost or counted twice. StagedMatch bowls the balls and waits for a state
 * or a signal, then the resume rebuilds the match, which is read back through the shared
 * accessors. Where the whole state must survive, Scorebook is taken before and after and compared
 * as text; elsewhere single figures are checked. The moments lie where a ball is only partly
 * accounted for, such as between release and pitching, during an umpire's signal, at a change of
 * over or at the innings break.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/navigation.h"
#include "match/control/umpire.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/bowler_script.h"
#include "menus/main.h"
#include "menus/ui_menu_controller.h"
#include "playtest/kill_figures.h"
#include "support/staged_match.h"

namespace wick::test {
namespace {

using namespace game;

// All that a player would expect to find as he left it.
std::string Scorebook() {
    const InGamecontroller& match = TheMatch();
    const GameManager& game = TheGame();
    // Joining everything into one text lets a single comparison cover it all, and a failure shows
    // both books side by side.
    std::string book = fmt::format(
        "{}/{} in {}.{} of {}, extras {}, target {}, free hit {}, batting {}, second innings {}; {} and {} to {}; "
        "ground {}, {}\n",
        match.CurrentMatchRuns, match.WicketCount, match.NoOfOversDone, match.goodBallCnt, match.TotalOversToPlay,
        match.TotalGameExtras, match.TargetRuns, match.isFreeHit, match.isPlayerBatting, match.inningChange,
        game.BatsManIndex, game.RunnerIndex, game.BowlerIndex, game.GroundIndex, game.CurrentDifficulty);
    // Both sides are listed in full, so a run or ball credited to the wrong man shows even when
    // the totals agree.
    for (const PlayerRecord& batsman : match.BattingSide()) {
        book += fmt::format("{} {}({}) {}\n", batsman->Name, batsman->BatsmanRuns, batsman->BallsPlayed,
                            batsman->outStatus);
    }
    for (const PlayerRecord& bowler : match.FieldingSide()) {
        book += fmt::format("{} {}-{}-{}-{}\n", bowler->Name, bowler->OversText(), bowler->Maidens, bowler->BowlerRuns,
                            bowler->Wickets);
    }
    return book;
}

// Polled while scenes come and go, when there may be no manager yet, so a missing one counts as
// not loading.
bool IsLoading() {
    const auto game = GameManager::SharedInstance();
    return game && game->isLoading;
}

bool IsShowingTheGround() {
    const auto match = InGamecontroller::SharedInstance();
    return match && match->currentState == INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW;
}

TEST(Resume, MatchLeftBetweenAnyTwoBallsComesBackTheSame) {
    // Eight deliveries make one over, since the wide and the no-ball do not count towards its six.
    // The ball at the stumps comes two after the no-ball, when the free hit has been used up by
    // the ball between them.
    void (*const over[])(StagedMatch&) = {
        [](StagedMatch& m) { m.Bowl().HitFour(); },
        [](StagedMatch& m) { m.Bowl({.line = Line::Wide}); },
        [](StagedMatch& m) { m.Bowl().Strand(true).Run(1); },
        [](StagedMatch& m) { m.Bowl({.oversteps = true}); },
        [](StagedMatch& m) { m.Bowl(); },
        [](StagedMatch& m) { m.Bowl({.line = Line::AtTheStumps}); },
        [](StagedMatch& m) { m.Bowl(); },
        [](StagedMatch& m) { m.Bowl(); },
    };
    for (const auto leave : {&StagedMatch::QuitAndResume, &StagedMatch::KillAndResume}) {
        StagedMatch match;
        // Taken before the first ball, because the end of the over hands the ball to another
        // bowler.
        const int bowler = TheGame().BowlerIndex;
        for (const auto play : over) {
            play(match);
            match.Finish();
            const std::string before = Scorebook();
            (match.*leave)();
            // Stops at the first difference, as the balls after it would be played on a book that
            // is already wrong.
            ASSERT_EQ(Scorebook(), before);
        }
        EXPECT_EQ(TheMatch().NoOfOversDone, 1);
        // The four, the wide, the single and the no-ball are all charged to the bowler: 4 + 1 + 1
        // + 1 = 7.
        EXPECT_EQ(TheMatch().FieldingSide()[bowler]->BowlerRuns, 7);
        EXPECT_EQ(TheMatch().FieldingSide()[bowler]->Maidens, 0);
    }
}

TEST(Resume, KillDuringTheUmpiresSignalKeepsTheBallWithItsRuns) {
    StagedMatch match;
    const int bowler = TheGame().BowlerIndex;
    match.Bowl({.oversteps = true}).HitSix();
    match.Wait([] { return TheUmpire().currentDecision == UMPIRE_DECISION::SIX; });
    match.KillAndResume();

    // The no-ball adds 1 to the six, giving 7 for the side and against the bowler, but the striker
    // gets only his 6 and the extras only the 1.
    EXPECT_EQ(TheMatch().CurrentMatchRuns, 7);
    EXPECT_EQ(TheMatch().TotalGameExtras, 1);
    EXPECT_EQ(TheMatch().BattingSide()[0]->BatsmanRuns, 6);
    EXPECT_EQ(TheMatch().BattingSide()[0]->Sixes, 1);
    EXPECT_EQ(TheMatch().FieldingSide()[bowler]->BowlerRuns, 7);
    EXPECT_TRUE(TheMatch().isFreeHit);
}

TEST(Resume, KillAfterAWicketOffTheOversLastBallKeepsTheWicketAndTheChangeOfEnds) {
    StagedMatch match;
    match.BowlDots(5);
    match.Bowl({.line = Line::AtTheStumps});
    match.Wait([] { return TheMatch().currentState == INGAME_STATES::BATSMAN_EXIT_GROUND; });
    match.KillAndResume();

    EXPECT_EQ(TheMatch().WicketCount, 1);
    EXPECT_EQ(TheMatch().NoOfOversDone, 1);
    EXPECT_TRUE(TheMatch().BattingSide()[0]->isOut);
    // Batsmen 0 and 1 open. Number 0 is out and 2 takes his place on strike, then the end of the
    // over swaps the ends, leaving 1 to face and 2 as the runner.
    EXPECT_EQ(TheGame().BatsManIndex, 1);
    EXPECT_EQ(TheGame().RunnerIndex, 2);
}

TEST(Resume, QuitBeforeTheSignalKeepsTheWicketOrTheFreeHit) {
    StagedMatch match;
    match.BowlDots(5);
    match.Bowl({.oversteps = true}).QuitAndResume();
    EXPECT_TRUE(TheMatch().isFreeHit);

    // Neither the no-ball nor the wide counts towards the over, so after five dots the ball at the
    // stumps is the sixth legal one. Quitting as soon as the wicket is counted must therefore
    // still complete the over and change the ends.
    match.Bowl({.line = Line::Wide}).Finish();
    match.Bowl({.line = Line::AtTheStumps});
    match.Wait([] { return TheMatch().WicketCount == 1; });
    match.QuitAndResume();
    EXPECT_EQ(TheMatch().NoOfOversDone, 1);
    EXPECT_EQ(TheMatch().WicketCount, 1);
    EXPECT_EQ(TheGame().RunnerIndex, 2);
}

TEST(Resume, QuitDuringTheSixthBallEndsTheOverOnceAfterTheResume) {
    StagedMatch match;
    const int bowler = TheGame().BowlerIndex;
    match.BowlDots(5);
    match.Bowl().QuitAndResume();

    EXPECT_EQ(TheMatch().NoOfOversDone, 1);
    // Closing the over both on leaving and on resuming would make this 2.
    EXPECT_EQ(TheMatch().FieldingSide()[bowler]->OverCount, 1);
    EXPECT_NE(TheGame().BowlerIndex, bowler);
}

// The over counts a ball from its release, the striker from its pitching, and a no-ball is taken off him at its signal.
TEST(Resume, LeavingInTheMiddleOfADeliveryCountsItOnceForTheOverAndTheBatsman) {
    const struct {
        bool oversteps, pitched;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& [oversteps, pitched] : cases) {
        for (const auto leave : {&StagedMatch::QuitAndResume, &StagedMatch::KillAndResume}) {
            SCOPED_TRACE(fmt::format("oversteps {}, pitched {}, killed {}", oversteps, pitched,
                                     leave == &StagedMatch::KillAndResume));
            StagedMatch match;
            match.BowlDots(2);
            // LetGo leaves the ball released but not yet pitched, when the over has counted it and
            // the striker has not; Bowl goes on until it has pitched.
            pitched ? match.Bowl({.oversteps = oversteps}) : match.LetGo({.oversteps = oversteps});
            (match.*leave)();
            match.BowlDots(1);

            int faced = 0;
            for (const PlayerRecord& batsman : TheMatch().BattingSide()) faced += batsman->BallsPlayed;
            // The two counts are compared with each other rather than with a fixed number, so one
            // check serves legal balls and no-balls alike. The dot bowled after the resume shows
            // that they stay level in further play.
            EXPECT_EQ(faced, TheMatch().LegalBallsOfInnings());
        }
    }
}

// Summed over the whole side, because a change of strike or a new batsman moves the later balls to
// another man's count.
int BallsFaced() {
    int faced = 0;
    for (const PlayerRecord& batsman : TheMatch().BattingSide()) faced += batsman->BallsPlayed;
    return faced;
}

void RunOutOnAWide(StagedMatch& match) {
    match.BowlDots(2);
    match.Bowl().SetOff();
    // Set only after the ball has pitched, so it has already been counted for the over and for the
    // striker and has to be taken off both again.
    TheBall().isWideBall = true;
}

// The signal of a run-out on a wide saves the match, before the signal of the wide that follows it.
TEST(Resume, LeavingDuringTheRunOutOnAWideCountsThatBallForNeitherTheOverNorTheBatsman) {
    for (const auto leave : {&StagedMatch::QuitAndResume, &StagedMatch::KillAndResume}) {
        SCOPED_TRACE(leave == &StagedMatch::KillAndResume ? "killed" : "quit");
        StagedMatch match;
        RunOutOnAWide(match);
        match.Wait([] { return TheUmpire().currentDecision == UMPIRE_DECISION::OUT; });
        (match.*leave)();

        // Only the two dots remain; the dot bowled below must then raise both counts together.
        EXPECT_EQ(TheMatch().LegalBallsOfInnings(), 2);
        EXPECT_EQ(BallsFaced(), 2);
        match.BowlDots(1);
        EXPECT_EQ(BallsFaced(), TheMatch().LegalBallsOfInnings());
    }
}

// The umpire signals such a run-out OUT, pauses and signals the wide: the match may be left at any of these moments.
TEST(Resume, LeavingDuringTheSignalsOfARunOutOnAWideKeepsTheWidesRunAndTheWicketOnce) {
    std::string unbroken;
    {
        // Played through without leaving, this match gives the book that the interrupted ones must
        // match. Its wicket and its extra are asserted first, or a reference lacking them could
        // agree with equally wrong results. The inner scope ends this match before the next is
        // staged.
        StagedMatch match;
        RunOutOnAWide(match);
        match.Finish();
        ASSERT_EQ(TheMatch().WicketCount, 1);
        ASSERT_EQ(TheMatch().TotalGameExtras, 1);
        unbroken = Scorebook();
    }
    const struct {
        UMPIRE_DECISION signal;
        bool isPausing;  // before the signal that follows it
    } moments[] = {{UMPIRE_DECISION::OUT, false}, {UMPIRE_DECISION::OUT, true}, {UMPIRE_DECISION::WIDE, false}};
    for (const auto& [signal, isPausing] : moments) {
        for (const auto leave : {&StagedMatch::QuitAndResume, &StagedMatch::KillAndResume}) {
            SCOPED_TRACE(fmt::format("{}, pausing {}, killed {}", NameOf(signal), isPausing,
                                     leave == &StagedMatch::KillAndResume));
            StagedMatch match;
            RunOutOnAWide(match);
            match.Wait([&] {
                const Umpire& umpire = TheUmpire();
                // OUT stays the current decision during the pause, so the signal alone would not
                // tell the first two moments apart.
                return umpire.currentDecision == signal && umpire.bWaitingForDelayedUmpireDecision == isPausing;
            });
            (match.*leave)();
            EXPECT_EQ(Scorebook(), unbroken);
        }
    }
}

TEST(Resume, MatchLeftBeforeItsFirstBallKeepsItsFeeAndNothingOfTheLastMatch) {
    for (const auto isMoment : {IsLoading, IsShowingTheGround}) {
        StagedMatch match;
        // The single and the four make 5, which passes this low target and ends the match, so that
        // PlayUntil reaches the start of the next one. Its target must then be above 2, which
        // tells it from the one set here.
        TheMatch().TargetRuns = 2;
        match.Bowl().Strand(true).Run(1).Finish();
        match.Bowl().HitFour().Finish();
        match.PlayUntil(isMoment);
        // Read at the moment of leaving, so that a resume that paid the fee back or charged it
        // again would show.
        const int coins = TheGame().GetCurrentCoins();
        match.KillAndResume();

        EXPECT_EQ(TheGame().GetCurrentCoins(), coins);
        EXPECT_EQ(TheMatch().TotalOversToPlay, 3);
        EXPECT_EQ(TheMatch().CurrentMatchRuns, 0);
        EXPECT_GT(TheMatch().TargetRuns, 2);
        EXPECT_EQ(TheGame().BatsManIndex, 0);
    }
}

TEST(Resume, KillWhileTheResumedMatchLoadsDoesNotLoseIt) {
    StagedMatch match;
    match.Bowl().HitFour().Finish();
    const std::string before = Scorebook();
    // The first restart gets only as far as loading before the game is killed again. The saved
    // match has to outlast that, so it must not be given up merely because its loading has begun.
    match.session.Restart();
    match.PlayUntil(IsLoading);
    match.KillAndResume();

    EXPECT_EQ(Scorebook(), before);
}

TEST(Resume, KillAroundTheInningsBreakLeadsToTheSameChase) {
    for (const INGAME_STATES moment : {INGAME_STATES::INNING_END, INGAME_STATES::START_BATSMAN_SELECT_SCREEN}) {
        SCOPED_TRACE(NameOf(moment));
        StagedMatch match(ePlayMode::BAT_AND_BOWL);
        const bool playerBattedFirst = TheMatch().isPlayerBatting;
        // Puts the innings one legal ball from its end: the last over is in progress with five
        // good balls listed, so the next delivery closes it.
        TheMatch().NoOfOversDone = TheMatch().TotalOversToPlay - 1;
        TheMatch().BallsTypeList.assign(kBallsPerOver - 1, BALL_TYPE::GOOD_BALL);
        TheMatch().CurrentMatchRuns = 20;
        match.Bowl();
        // Raised by hand during the last ball, so that the flag has a chance to leak into the
        // chase, where it must be down.
        TheMatch().isFreeHit = true;
        const int total = 20 + match.Finish().runs;
        match.PlayUntil([&] { return TheMatch().currentState == moment; });
        match.KillAndResume();

        EXPECT_NE(TheMatch().isPlayerBatting, playerBattedFirst);
        // The chase needs one more than the first innings made: 20 and a last ball without runs
        // give a target of 21.
        EXPECT_EQ(TheMatch().TargetRuns, total + 1);
        EXPECT_EQ(TheMatch().CurrentMatchRuns, 0);
        EXPECT_FALSE(TheMatch().isFreeHit);
    }
}

// The kill judge works out from the match as it stands where a resume would go by itself; a resume of the keys saved
// at that moment must go there, or the judge calls a loss what is none, or none what is one.
TEST(Resume, AKillDuringTheSignalOfABoundaryResumesWhereTheKillJudgeLooksForIt) {
    using playtest::Figures;
    const auto text = [](const Figures& figures) {
        return fmt::format("{}: {}/{} in {}", figures.innings, figures.runs, figures.wickets, figures.balls);
    };
    const struct {
        const char* moment;
        bool inLastOver;
        int runsShort;
        bool endsTheMatch;
    } cases[] = {
        {"the four that wins the chase", false, 3, true},
        {"a four off the last ball", true, 99, true},
        {"a four with balls and runs to go", false, 99, false},
    };
    for (const auto& [moment, inLastOver, runsShort, endsTheMatch] : cases) {
        SCOPED_TRACE(moment);
        StagedMatch match;
        if (inLastOver) TheMatch().NoOfOversDone = TheMatch().TotalOversToPlay - 1;
        // Five balls are already listed in all the cases, so the four completes an over each time.
        // Whether it also ends the match depends on this being the last over or on the runs short:
        // 4 covers 3 but not 99.
        TheMatch().BallsTypeList.assign(kBallsPerOver - 1, BALL_TYPE::GOOD_BALL);
        TheMatch().TargetRuns = TheMatch().CurrentMatchRuns + runsShort;
        match.Bowl().HitFour();
        match.Wait([] { return TheUmpire().currentDecision == UMPIRE_DECISION::FOUR; });
        const Figures atTheSignal = playtest::FiguresOf(TheMatch());
        // Worked out before the kill, from the match as it stands during the signal. It equals the
        // present figures only if the match goes on; otherwise the resume moves past them.
        const Figures expected = playtest::WhereTheResumeGoes(TheMatch());
        EXPECT_EQ(expected == atTheSignal, !endsTheMatch) << text(expected);

        match.KillAndResume();
        EXPECT_EQ(text(playtest::FiguresOf(TheMatch())), text(expected));
    }
}

// The single reached the target before the run-out, so the match was won on that ball, whenever it was left.
TEST(Resume, KillDuringTheRunOutAfterTheWinningRunEndsTheMatchWithNoNewBatsman) {
    StagedMatch match;
    TheMatch().TargetRuns = TheMatch().CurrentMatchRuns + 1;
    match.Bowl().Strand(true).Run(1);
    // The batsmen are sent for another run only when the throw is within 15 of the stumps, too
    // late to get home. The single that reached the target is already complete by then.
    match.Wait([] {
        return TheBall().isBallThrownAtWeeketKeeper &&
               Distance(TheBall().Position(), TheMatch().stumps->Position()) < 15;
    });
    match.SetOff();
    match.Wait([] { return TheUmpire().currentDecision == UMPIRE_DECISION::OUT; });
    // If the match were already closed at this point, the resume would have nothing left to decide
    // and the test would prove nothing.
    ASSERT_FALSE(TheMatch().MatchEnd);

    // The kill is staged step by step: the keys as they stand now are copied to a file, the
    // session restarts and the copy is opened in place of its prefs. That leaves the resume to be
    // driven below, where its screens can be watched.
    const std::filesystem::path survivor = match.session.DataFolder() / "prefs-at-kill.json";
    ASSERT_TRUE(WriteFileSafely(survivor, Prefs::ToJson().Dump()));
    match.session.Restart();
    Prefs::Open(survivor);
    bool newBatsman = false;
    ASSERT_TRUE(match.bot.PlayUntil([&] {
        const Ref<InGamecontroller> resumed = InGamecontroller::SharedInstance();
        // Once true it stays true, because the selection screen may be gone again by the time the
        // summary ends the wait. The canvas is tested before the menu is read, as neither need
        // exist while scenes load.
        newBatsman = newBatsman || (resumed && Main::Canvas() &&
                                    Main::MyUiMenuControl().CurrentMenuState == MenuState::SELECT_BATSMAN);
        return Main::Canvas() && Main::MyUiMenuControl().CurrentMenuState == MenuState::MATCH_SUMMARY;
    }));
    EXPECT_FALSE(newBatsman);
    EXPECT_EQ(match.scorer.result, eMatchResult::WIN);
}

}  // namespace
}  // namespace wick::test
