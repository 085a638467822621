/*
 * Checks what the match's screens say and which taps they accept, against the state of the match
 * and an independent record of the play. Some tests call the text helpers directly. The others
 * stage single deliveries or let a bot play on until a given screen opens, then press controls by
 * name and read the texts and indexes that result. A press or a change to the match is followed by
 * a few stepped frames where a screen has to catch up before it is read.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/navigation.h"
#include "engine/ui/immediate.h"
#include "engine/ui/ui.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/batsman_script.h"
#include "match/roles.h"
#include "menus/main.h"
#include "menus/ui_menu_controller.h"
#include "modes/store.h"
#include "presentation/audio_manager.h"
#include "screens/in_game_score.h"
#include "screens/innings_summary.h"
#include "screens/match_summary.h"
#include "screens/score_texts.h"
#include "screens/scoreboard.h"
#include "screens/select_batsman.h"
#include "screens/select_bowler.h"
#include "screens/show_target_score_to_player.h"
#include "screens/unbound/in_game_coin.h"
#include "support/engine/test_engine.h"
#include "support/staged_match.h"

namespace wick::game {
namespace {

using test::StagedMatch;
using test::TestMatch;

// Frames stepped after a screen opens or a control is pressed, before its contents are relied on.
constexpr int kFramesToSettle = 15;

// Plays until the given screen is current, lets it settle and returns its panel. The type must be
// the one the menu controller holds for that state, since the result is dereferenced unchecked.
template <class Screen>
Screen& Reach(TestMatch& match, MenuState state) {
    match.PlayUntil([&] { return CurrentScreen() == state; });
    match.session.Step(kFramesToSettle);
    return *Main::MyUiMenuControl().GetPanelObject<Screen>(state);
}

// Adds up one column of a summary card. Each cell must begin with a number, as std::stoi throws on
// a text such as "-"; an empty card gives 0.
int SumOf(const std::vector<SummaryCard::Line>& lines, int cell) {
    int sum = 0;
    for (const SummaryCard::Line& line : lines) sum += std::stoi(line.at(cell)->text);
    return sum;
}

// The runs and wickets are those of the side batting last, and the target is one more than the
// first side made. A chase won with 6 down leaves 10 - 6 = 4 wickets; 140 against a target of 151
// falls 150 - 140 = 10 runs short; 150 against the same target is a tie.
TEST(ResultLine, GivesWicketsForAChaseAndRunsForADefence) {
    const struct {
        MatchOutcome outcome;
        const char* line;
    } cases[] = {
        {{.playerWon = true, .playerBattedLast = true, .target = 151, .runs = 152, .wickets = 6},
         "X WON BY 4 WICKETS "},
        {{.playerWon = true, .target = 151, .runs = 140, .wickets = 10}, "X WON BY 10 RUNS "},
        {{.playerBattedLast = true, .target = 151, .runs = 149}, "X LOSE BY 1 RUNS "},
        {{.target = 151, .runs = 151, .wickets = 9}, "X LOSE BY 1 WICKETS "},
        {{.tied = true, .target = 151, .runs = 150}, "IT'S A TIE."},
    };
    for (const auto& [outcome, line] : cases) EXPECT_EQ(outcome.Verdict("X") + outcome.Margin(), line);
}

TEST(Figures, AreWrittenAsOnAScorecard) {
    // No ball faced gives a bare 0, while a ball faced without a run gives a rate with two
    // decimals.
    EXPECT_EQ(StrikeRateText(0, 0), "0");
    EXPECT_EQ(StrikeRateText(0, 1), "0.00");
    // 11 runs off one ball are 1,100 per hundred balls, which also brings in the thousands
    // separator.
    EXPECT_EQ(StrikeRateText(11, 1), "1,100.00");
    EXPECT_EQ(RateText(101.0f / 6), "16.83");
    // The digits come lowest first and only seven are kept, so the leading 1 of 12,345,678 is
    // dropped. A negative amount gives seven zeros.
    EXPECT_EQ(InGameCoin::DigitsOf(12'345'678), (std::array{8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(InGameCoin::DigitsOf(-10), (std::array<int, 7>{}));
}

TEST(MatchScreens, AFieldingArrowAtThePitchViewIsNotTheTapThatCallsTheBowlerIn) {
    // The idle bot leaves the match waiting at the pitch view, so a change of state after a press
    // can only come from that press.
    TestMatch match({.plan = {.mode = ePlayMode::BOWL_ONLY, .skill = playtest::Skill::Idle}});
    match.session.Step(30);
    ASSERT_EQ(TheMatch().currentState, INGAME_STATES::SHOW_PITCH);
    for (const char* arrow : {"FieldLeft", "FieldRight", "FieldLeft"}) {
        SCOPED_TRACE(arrow);
        match.session.Press(arrow);
        match.session.Step(10);
        EXPECT_EQ(TheMatch().currentState, INGAME_STATES::SHOW_PITCH);
    }
}

// A booster is chosen once the bowler runs in, so a tap on one at the pitch view does nothing at all.
TEST(MatchScreens, ABoosterAtThePitchViewIsNotTheTapThatCallsTheBowlerIn) {
    const struct {
        ePlayMode mode;
        STORE booster;
    } cases[] = {{ePlayMode::BAT_ONLY, STORE::SPRING_BAT}, {ePlayMode::BOWL_ONLY, STORE::SPEED_BALL}};
    for (const auto& [mode, booster] : cases) {
        SCOPED_TRACE(NameOf(booster));
        TestMatch match({.plan = {.mode = mode, .skill = playtest::Skill::Idle},
                         .prefs = {{GameManager::StoreProducts.at(ToInt(booster)), 1}}});  // owned, as if bought
        match.session.Step(60);
        // Makes sure the press really lands at the pitch view, without which the same check
        // afterwards would prove little.
        ASSERT_EQ(TheMatch().currentState, INGAME_STATES::SHOW_PITCH);
        match.session.Press(NameOf(booster));
        match.session.Step(10);
        EXPECT_EQ(TheMatch().currentState, INGAME_STATES::SHOW_PITCH);
        EXPECT_TRUE(Store::SharedInstance()->isUnLock(booster)) << "and is still owned";
    }
}

TEST(MatchScreens, TheHudAndTheScorecardAgree) {
    StagedMatch match;
    match.Bowl().HitSix().Finish();
    match.Bowl({test::Line::Wide}).Finish();
    match.session.Step(2);
    const InGameScore& hud = *InGameScore::instance();
    // Six off the bat and one for the wide make 7, but the wide is not a ball of the over, so the
    // overs stay at 0.1.
    EXPECT_EQ(hud.m_Runs->text + hud.m_Wicket->text + " " + hud.m_Overs->text, "7- 0 0.1");
    EXPECT_EQ(hud.m_strikerRuns->text + hud.m_ballsStrikerPlayed->text, "6*1");

    // The second press of OtherTab returns to the batting tab, so its figures are read after
    // having been hidden once.
    for (const char* control : {"Pause", "Scoreboard", "OtherTab", "OtherTab"}) {
        match.session.Press(control);
        match.session.Step(kFramesToSettle);
    }
    const Scoreboard& board = Reach<Scoreboard>(match, MenuState::SCOREBOARD);
    EXPECT_EQ(board.batting.m_Total->text + board.batting.m_Extras->text, "TOTAL : 7/0EXTRAS : 1");
    EXPECT_EQ(board.batting.Striker->m_PlayerRuns->text, "6") << "kept while behind the other tab";
    // A man who has not batted shows a dash, not a nought.
    EXPECT_EQ(board.batting.Row(5).m_PlayerRuns->text, "-");
    // The wide counts against the bowler too: 6 + 1.
    EXPECT_EQ(board.bowling.StrikeBowler->m_Runs->text, "7");
}

// The strip copies the match once a frame, and so may show a run booked later in that frame only in the next. Beyond
// that, the batsmen's runs and the extras never come to another total than the one beside them.
TEST(MatchScreens, TheStripAddsUpThroughoutADelivery) {
    const struct {
        const char* what;
        std::function<void(StagedMatch&)> play;
    } cases[] = {
        {"two off the bat", [](StagedMatch& match) { match.Bowl().Strand(true).Run(2).Finish(); }},
        {"a bye", [](StagedMatch& match) { match.Bowl().Strand(false).Run(1).Finish(); }},
        {"a wide", [](StagedMatch& match) { match.Bowl({test::Line::Wide}).Finish(); }},
        {"a four", [](StagedMatch& match) { match.Bowl().HitFour().Finish(); }},
    };
    for (const auto& [what, play] : cases) {
        SCOPED_TRACE(what);
        // These two are declared before the match because the frame listener holds references to
        // them, and so they outlive it.
        std::vector<int> framesAstray;
        int extrasBefore = 0;
        StagedMatch match;
        const InGameScore& hud = *InGameScore::instance();
        match.session.stepped.Add([&] {
            const int extras = TheMatch().TotalGameExtras;
            // Keeps this frame's extras for the next call and yields those of the frame before. It
            // comes ahead of the early return so that the older figure never goes stale while the
            // strip is hidden.
            const int extrasAtTheCopy = std::exchange(extrasBefore, extras);
            if (!hud.m_panel->IsActiveInHierarchy()) return;
            const int total = std::stoi(hud.m_Runs->text);
            const int batsmen = std::stoi(hud.m_strikerRuns->text) + std::stoi(hud.m_nonStrikerRuns->text);
            // If a wide is booked after the strip was copied, the strip still shows 0 while the
            // extras are already 1. The earlier extras, 0, then account for the total, and the
            // frame is not astray.
            if (batsmen + extras != total && batsmen + extrasAtTheCopy != total)
                framesAstray.push_back(Time::FrameCount());
        });
        play(match);
        // A delivery that scored nothing would add up trivially, so each case must have put runs
        // on the board.
        EXPECT_GT(TheMatch().CurrentMatchRuns, 0);
        EXPECT_EQ(framesAstray, std::vector<int>{});
    }
}

// The strip's texts are built again only when a figure on them changes, and so must not go by what they last showed
// once something else has written them.
TEST(MatchScreens, TheStripFollowsTheMatchAfterItIsReset) {
    StagedMatch match;
    match.Bowl().HitSix().Finish();
    match.session.Step(2);
    InGameScore& hud = *InGameScore::instance();
    const auto strip = [&] {
        return hud.m_Runs->text + hud.m_Wicket->text + " " + hud.m_Overs->text + " " + hud.m_strikerName->text + " " +
               hud.m_strikerRuns->text + hud.m_ballsStrikerPlayed->text;
    };
    const std::string shown = strip();
    // Shows that the strip held real figures before the reset; otherwise two blank strips would
    // compare equal.
    EXPECT_EQ(shown.substr(0, 8), "6- 0 0.1");

    hud.node().SetActive(false);
    hud.node().SetActive(true);  // which sets the strip back to naught
    match.session.Step(2);
    EXPECT_EQ(strip(), shown);
}

// The banner's line is written only where it says something else than the chase.
TEST(MatchScreens, TheBannerFollowsTheTarget) {
    StagedMatch match;
    match.session.Step(2);
    const Ref<ShowTargetScoreToPlayer> banner = ShowTargetScoreToPlayer::Instance();
    ASSERT_TRUE(banner);
    // The target falls as well as rises, and the largest is written without separators.
    for (const int target : {12, 7, 130, 1'000'000}) {
        TheMatch().TargetRuns = target;
        match.session.Step(1);
        EXPECT_EQ(banner->ToWrite, "Target Runs: " + std::to_string(target));
    }
}

TEST(MatchScreens, ABowledBatsmanIsOfferedNoRun) {
    test::StagedMatch match;
    // Waits only for the striker to be marked out, not for the delivery to end, as the run button
    // matters while the ball is still in play.
    match.Bowl().BeatTheBat(test::Line::AtTheStumps).Wait([] { return TheStriker().isBatsManOut; });
    match.session.Step(2);
    EXPECT_FALSE(InGameScore::instance()->m_RunButton->IsActive());
}

TEST(MatchScreens, TheSummariesAgreeWithThePlay) {
    TestMatch match({.plan = {.mode = ePlayMode::BAT_AND_BOWL, .seed = 5}});
    const InningsSummary& interval = Reach<InningsSummary>(match, MenuState::INNING_SUMMARY);
    // A copy, so that these figures stay put whatever the scorer records later.
    const playtest::InningsRecord first = match.scorer.innings.at(0);
    EXPECT_TRUE(interval.m_stats->text.starts_with(fmt::format("{}/{} IN", first.runs, first.wickets)));
    // The side batting second has to pass the first total, hence one run more.
    EXPECT_TRUE(Contains(interval.m_SummaryText->text, fmt::format("NEEDS {} RUNS", first.runs + 1)));
    // Extras belong to no batsman, so the batsmen's column falls short of the total by exactly
    // that many.
    EXPECT_EQ(SumOf(interval.card.batsmen, 1), first.runs - first.extras);

    const MatchSummary& summary = Reach<MatchSummary>(match, MenuState::MATCH_SUMMARY);
    // The index moves in step with the cards: the first card is held against innings 0 and the
    // second against innings 1.
    for (int i = 0; const MatchSummary::Innings* card : {&summary.first, &summary.second}) {
        const playtest::InningsRecord& played = match.scorer.innings.at(i++);
        EXPECT_EQ(card->score->text, fmt::format("{}-{}", played.runs, played.wickets));
        EXPECT_EQ(SumOf(card->batsmen, 1), played.runs - played.extras);
    }
    const int balls = match.scorer.innings.at(1).balls;
    // Overs are written as whole overs and odd balls: 20 balls give 3.2.
    EXPECT_EQ(summary.second.overs->text, fmt::format("{}.{} Overs ", balls / 6, balls % 6));
}

// Names the sounds journalled since the journal was last taken. Each call uses those entries up,
// so the moments at which it is called decide which sounds belong to which screen.
std::string SoundsStarted() {
    std::string names;
    for (const JsonValue& entry : Journal::Take()) {
        if (entry["kind"].AsString() == "sound") names += entry["name"].AsString() + " ";
    }
    return names;
}

// The result's voice and music begin a second after the result screen opens, and the summary's Next ends them.
TEST(ResultScreens, TheirSoundsEndWithThemAndATieSoundsNoLoss) {
    const struct {
        int needed;
        int framesOnTheResult;
        const char* heard;  // on the result's screens
    } cases[] = {{5, 1, ""}, {4, 60, "Sounds/YOU_WIN"}};
    // The one scoring shot is a four: against a target of 5 it ties the match, against a target of
    // 4 it wins it. The tie leaves the result screen after a single frame, the win after sixty.
    for (const auto& [needed, framesOnTheResult, heard] : cases) {
        SCOPED_TRACE(needed);
        StagedMatch match;
        TheMatch().TargetRuns = needed;
        // With the last over under way and all but one of its balls bowled, the four ends the
        // match in either case.
        TheMatch().NoOfOversDone = TheMatch().TotalOversToPlay - 1;
        TheMatch().BallsTypeList.assign(kBallsPerOver - 1, BALL_TYPE::GOOD_BALL);
        match.Bowl().HitFour().Finish();

        match.PlayUntil([] { return CurrentScreen() == MenuState::RESULT_SCREEN; });
        // Discards the sounds of the play itself, so that only those of the result's screens are
        // counted.
        Journal::Take();
        match.session.Step(framesOnTheResult);
        match.session.Press("NEXT");
        match.PlayUntil([] { return CurrentScreen() == MenuState::MATCH_SUMMARY; });
        // Past the moment when a second tap is still taken as part of the first, and inside the result's second.
        match.session.Step(12);
        const std::string onTheResult = SoundsStarted();
        match.session.Press("NEXT");
        // Runs on for 90 frames, so that a sound left waiting to start would turn up in the
        // journal.
        match.session.Step(kFramesToSettle * 6);
        const std::string afterwards = SoundsStarted();

        EXPECT_EQ(CurrentScreen(), MenuState::MAIN_MENU);
        EXPECT_EQ(Contains(onTheResult, "YOUWIN_MUSIC"), *heard != '\0') << onTheResult;
        EXPECT_TRUE(Contains(onTheResult, heard)) << onTheResult;
        EXPECT_FALSE(Contains(onTheResult + afterwards, "YOU_LOST")) << onTheResult << afterwards;
        // The shared beginning covers the winning voice, its music and the losing voice at once.
        EXPECT_FALSE(Contains(afterwards, "YOU")) << afterwards;
        // A missing voice source counts as silence.
        const Ref<AudioManagerSource> voice = AudioManager::Instance()->GetAudioSource(eAudioSource::VOICE_COMM1);
        EXPECT_FALSE(voice && voice->IsPlaying());
    }
}

TEST(SelectBatsman, ProposesTheNextManWhoCanBeSwappedOnlyForOneYetToBat) {
    StagedMatch match;
    match.Bowl({test::Line::AtTheStumps});
    Reach<SelectBatsman>(match, MenuState::SELECT_BATSMAN);
    // Players 0 and 1 opened, so 2 is the next in order.
    EXPECT_EQ(TheGame().BatsManIndex, 2);

    // 7 has yet to bat and takes the proposed place. 0 is already out and 1 is still in, so
    // pressing them must leave 7 chosen.
    for (const int row : {7, 0, 1}) match.session.Press(TheGame().PlayerTeam[row]->Name);
    EXPECT_EQ(TheGame().BatsManIndex, 7);
    EXPECT_EQ(TheGame().RunnerIndex, 1);
}

TEST(SelectBatsman, EachInningsOpensWithTheFirstTwoUnlessThePlayerPicksOthers) {
    std::set<bool> sidesSeen;
    // Who bats first depends on the match, so seeds are tried until both sides have been seen
    // batting first. The assertion gives up at seed 12 instead of looping for ever.
    for (int seed = 1; sidesSeen.size() < 2; ++seed) {
        ASSERT_LT(seed, 12);
        TestMatch match({.plan = {.mode = ePlayMode::BAT_AND_BOWL, .skill = playtest::Skill::Poor, .seed = seed}});
        // A seed that repeats a side already covered is skipped.
        if (!sidesSeen.insert(TheMatch().isPlayerBatting).second) continue;
        // Passing through the interval first makes sure that the selection reached next is the
        // second innings' own.
        Reach<InningsSummary>(match, MenuState::INNING_SUMMARY);
        Reach<SelectBatsman>(match, MenuState::SELECT_BATSMAN);
        EXPECT_EQ(std::pair(TheGame().BatsManIndex, TheGame().RunnerIndex), std::pair(0, 1));

        const Side side = Side::Batting();
        // Three presses for two places: the player's side ends with 7 on strike and 3 as runner, 5
        // having been displaced. When the other side bats, the presses must change nothing.
        for (const int row : {5, 3, 7}) match.session.Press(side.players[row]->Name);
        EXPECT_EQ(std::pair(TheGame().BatsManIndex, TheGame().RunnerIndex),
                  side.isPlayers ? std::pair(7, 3) : std::pair(0, 1));
    }
}

TEST(SelectBowler, IsNotCoveredByTheBattingControls) {
    for (const int controls : {1, 2}) {
        SCOPED_TRACE(controls);
        test::TestMatch match({.plan = {.mode = ePlayMode::BAT_ONLY, .skill = playtest::Skill::Idle},
                               .prefs = {{"controlCount", controls}}});
        match.PlayUntil([] { return CurrentScreen() == MenuState::SELECT_BOWLER; });
        match.session.Step(5);
        // The batting controls are drawn in immediate mode, so an empty list means that none is
        // left over the bowlers' cards.
        EXPECT_TRUE(ui::immediate::Items().empty());
    }
}

TEST(SelectBowler, NobodyBowlsTwoOversRunning) {
    TestMatch match({.plan = {.mode = ePlayMode::BOWL_ONLY, .overs = 5}});
    // Read before play goes on, since the choice of the next bowler overwrites this index.
    const int opener = TheGame().BowlerIndex;
    const SelectBowler& screen = Reach<SelectBowler>(match, MenuState::SELECT_BOWLER);
    // The opener is pressed last: if his card were accepted, he would replace 4 as the bowler.
    for (const int row : {4, opener}) match.session.Press(screen.card.m_BowlerInfoList.at(row)->node().Name());
    EXPECT_EQ(TheGame().BowlerIndex, 4);
    EXPECT_TRUE(screen.card.m_BowlerInfoList.at(opener)->m_unavailableBowler->IsActive());
}

}  // namespace
}  // namespace wick::game
