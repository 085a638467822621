/*
 * Follows a tournament from the choice of side through the group rounds to the final, including
 * restarts, a resumed match and the walkover. The helpers share one path: OpenTeamChoice waits for
 * the list to settle, LaunchRound goes from the tournament screens into a match, and PlayRounds
 * settles each match with a given result instead of playing it. The tests then read the round, the
 * group table and the preferences.
 */
#include <gtest/gtest.h>

#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "menus/rollout_group.h"
#include "modes/store.h"
#include "modes/tournament.h"
#include "support/test_game.h"

namespace wick::test {
namespace {

using namespace game;

using enum eMatchResult;

constexpr int kSemiFinal = ToInt(TOURNAMENT::SEMI_FINAL);
constexpr char kWalkover[] = "WALKOVER TO SEMI's";
constexpr int kFramesOfRollIn = 90;

void OpenTeamChoice(TestGame& game) {
    game.Press({"Tournament"});
    game.session.Step(kFramesOfRollIn);
}

void LaunchRound(TestGame& game) {
    // The group table adds one more Next before the fixture, so a round can be launched from
    // either screen.
    if (CurrentScreen() == MenuState::GROUP_STANDING) game.Press({"Next"});
    game.Press({"Next", "Play DELHI"});
}

void PlayRounds(TestGame& game, const std::vector<eMatchResult>& results) {
    for (const eMatchResult result : results) {
        LaunchRound(game);
        game.SettleMatch(result);
    }
}

// The side named on the plate, and the shield in the middle of the list.
std::pair<std::string, std::string> SideShown() {
    const Tournament& screen = *Tournament::Instance();
    // Nothing may be in focus while the list is moving, and an empty name is returned then.
    const Ref<Node> middle = screen.node().GetInChildren<RolloutGroup>()->curObjectInFocus;
    return {screen.m_TeamName->text, middle ? middle->Name() : ""};
}

TEST(Tournament, PlayTakesTheSideShownEvenWhileTheListStillSpins) {
    for (const int frames : {0, 4, 10, 20, 30, 45}) {  // after the screen has settled: it spins, then scrolls
        SCOPED_TRACE(frames);
        TestGame game;
        game.Press({"Tournament"});
        game.session.Step(frames);
        // The button is tapped directly at its centre, at the chosen frame. The side shown is read
        // straight after, before more frames can move the list, and the choice must still match it
        // half a minute's worth of scrolling or not.
        game.session.Tap(ui::FindTappable("Play")->rect.Centre());
        const auto shown = SideShown();
        EXPECT_EQ(shown.second, NameOf(game->TournamentplayerTeamIndex));

        game.session.Step(30);
        ASSERT_EQ(CurrentScreen(), MenuState::GROUP_STANDING);
        EXPECT_EQ(NameOf(game->TournamentplayerTeamIndex), shown.second);
        EXPECT_EQ(SideShown().first, shown.first);
    }
}

TEST(Tournament, FivePointsFromTheFirstThreeRoundsQualify) {
    // A win is worth 2 points and a tie 1. WIN, WIN, TIE makes 5 and qualifies although the fourth
    // match is lost; WIN, WIN, LOSE makes 4, and winning the fourth does not help.
    const struct {
        std::vector<eMatchResult> results;
        int points;
        bool qualifies;
    } cases[] = {{{WIN, WIN, TIE, LOSE}, 5, true}, {{WIN, WIN, LOSE, WIN}, 4, false}};
    for (const auto& [results, points, qualifies] : cases) {
        SCOPED_TRACE(points);
        TestGame game;
        OpenTeamChoice(game);
        game.Press({"Play"});
        // The last result is held back so that the points can be read after three rounds.
        PlayRounds(game, {results.begin(), results.end() - 1});
        EXPECT_EQ(game->GroupTable[game->playerTeamGroupIndex][GROUP_TABLE::POINTS], points);
        PlayRounds(game, {results.back()});
        EXPECT_EQ(game->playerTournamentRoundIndex == kSemiFinal, qualifies);
        EXPECT_EQ(game.Shows("not qualified"), !qualifies);
    }
}

TEST(Tournament, ChargesItsFeeOnceAndKeepsItsSetUpAcrossRestarts) {
    TestGame game;
    OpenTeamChoice(game);
    game.Press({"OVERS 5", "MEDIUM", "PayCoins"});
    // Leaving the team choice gives up the pending fee, so the total is 1500 again. The set-up is
    // then entered afresh and its fee of 500 leaves 1000 in every round.
    game.Back();
    EXPECT_EQ(game->GetCurrentCoinsWithPendingTransaction(), 1500);

    game.session.Step(kFramesOfRollIn);
    game.Press({"PAKISTAN", "OVERS 5", "MEDIUM", "PayCoins"});
    std::set<eTeam> opponents;
    for (int round = 0; round <= ToInt(TOURNAMENT::FINAL); ++round) {
        SCOPED_TRACE(round);
        LaunchRound(game);
        EXPECT_EQ(game->GetCurrentCoinsWithPendingTransaction(), 1000);
        EXPECT_EQ(game->playerTeamIndex, eTeam::PAKISTAN);
        EXPECT_EQ(Prefs::GetInt("TTotalOversToPlay"), 5);
        EXPECT_EQ(game->GetDifficultyIndex(), ToInt(eDifficulty::MEDIUM));
        // The insertion reports false for a side already met, so this fails if an opponent comes
        // up twice.
        EXPECT_TRUE(opponents.insert(game->opponentTeamIndex).second);
        game.SettleMatch(WIN);
        game.Restart();
        game.Press({"Tournament"});
    }
    EXPECT_EQ(CurrentScreen(), MenuState::TOURNAMENT);
}

TEST(Tournament, GoesOnAfterAResumedMatchAndNeverBackToTheTeamChoice) {
    TestGame game;
    OpenTeamChoice(game);
    game.Press({"PAKISTAN", "Play"});
    LaunchRound(game);
    game.AwaitMatch();
    game.Restart();
    // Yes takes up the match that the restart broke off.
    game.Press({"Tournament", "Yes"});
    game.SettleMatch(WIN);
    game->OnMatchSummaryNextButtonClick();
    EXPECT_EQ(game->playerTournamentRoundIndex, 1);

    game.Back();
    EXPECT_EQ(CurrentScreen(), MenuState::MAIN_MENU);
    game.Press({"Tournament"});
    LaunchRound(game);
    EXPECT_EQ(game->playerTeamIndex, eTeam::PAKISTAN);
    EXPECT_TRUE(game->IsTournamentUnderWay());
    // The flag must be clear, or the match already settled would be offered again.
    EXPECT_FALSE(game->IngameFlag);
}

TEST(Walkover, IsUsedUpByTheFirstLaunchOfANewTournament) {
    TestGame game({.prefs = {{kWalkover, 1}}});
    OpenTeamChoice(game);
    game.Press({"Play"});
    EXPECT_EQ(game->playerTournamentRoundIndex, kSemiFinal);
    // Moving to the semi-final does not yet spend the walkover; launching the match does.
    EXPECT_EQ(Prefs::GetInt(kWalkover), 1);
    PlayRounds(game, {WIN});
    EXPECT_EQ(Prefs::GetInt(kWalkover), 0);

    // A second one does not send the finalist back.
    Store::SharedInstance()->Grant(STORE::JUMP_TO_SEMIFINAL);
    game.Back();
    game.Press({"Tournament"});
    // The player is already past the semi-final, so the new walkover changes nothing and stays in
    // store for a later tournament.
    EXPECT_EQ(game->playerTournamentRoundIndex, ToInt(TOURNAMENT::FINAL));
    EXPECT_EQ(Prefs::GetInt(kWalkover), 1);
}

TEST(Walkover, BoughtDuringAGroupMatchQualifiesWhateverThePoints) {
    TestGame game;
    OpenTeamChoice(game);
    game.Press({"Play"});
    LaunchRound(game);
    // The walkover arrives after the launch, so it takes effect when the match is settled: even a
    // loss in the first round leads to the semi-final, and the walkover is spent.
    Store::SharedInstance()->Grant(STORE::JUMP_TO_SEMIFINAL);
    game.SettleMatch(LOSE);
    EXPECT_EQ(CurrentScreen(), MenuState::GROUP_MATCH);
    EXPECT_EQ(game->playerTournamentRoundIndex, kSemiFinal);
    EXPECT_EQ(Prefs::GetInt(kWalkover), 0);
}

}  // namespace
}  // namespace wick::test
