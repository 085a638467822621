/*
 * Shows the result, the coins and one or two innings cards when a match is over. Enabling the
 * screen fills it from the game manager and the last match, then loads the banner and picks the
 * backdrop; the next button undoes the banner and hands control back. The play mode decides
 * whether the second card is shown and who batted on the first.
 */
#include "screens/match_summary.h"

#include "core/game_manager.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "menus/theme/page.h"
#include "screens/in_game_score.h"
#include "screens/panels.h"
#include "screens/score_texts.h"

namespace wick::game {

using namespace theme;

namespace {

constexpr char kBanner[] = "Banner_MatchSummary";

// Three strings for the three columns named in AddInnings; here runs and balls stand apart.
std::vector<std::string> BattingLine(const Player_Details& player) {
    return {player.Name, ToText(player.BatsmanRuns), ToText(player.BallsPlayed)};
}

std::vector<std::string> BowlingLine(const Player_Details& player) {
    return {player.Name, fmt::format("{}-{}", player.Wickets, player.BowlerRuns), player.OversText()};
}

View AddInnings(const View& cards, std::string name, MatchSummary::Innings& card) {
    const View panel = cards.Panel(std::move(name)).Grow();
    const View head = card.LayOut(panel, {"BATTING", "RUNS", "BALLS"}, {"BOWLING", "W-R", "OVERS"});
    card.overs = head.Heading("Overs", "", 28).FitWidth().Tint(kMuted);
    card.score = head.Bar("Score", kAccent).Size(130, 48).Heading("Text", "", 40).Tint(kInk);
    return panel;
}

}  // namespace

void MatchSummary::OnEnable() {
    FillData();
    TheGame().m_startBatsmanScreen = true;
    LoadBanner(kBanner);
    ShowBackdrop();
}

void MatchSummary::FillData() {
    GameManager& game = TheGame();
    const MatchOutcome outcome = MatchOutcome::OfLastMatch();
    winningText->text = outcome.Verdict(TeamName(game.playerTeamIndex)) + outcome.Margin();
    MatchCompletionReward->text = ToText(InGamecontroller::CoinsEarnedForMatch());

    // Its result is not used. It comes before the reads of CurrPlayMode below, and that order
    // should be kept.
    game.GetCurrentPlayMode();
    const int overs = InGameScore::NoOfOversDone(), balls = InGameScore::goodBallCnt();
    BottomPanel->SetActive(game.CurrPlayMode == ePlayMode::BAT_AND_BOWL);
    if (BottomPanel->IsActive()) {
        // isPlayerBatting tells who batted last, so it is negated for the first innings. The live
        // over and ball counts belong to the last innings and go to the second card.
        FillInnings(first, !game.isPlayerBatting, GameManager::overs.at(game.OverIndex), 0);
        FillInnings(second, game.isPlayerBatting, overs, balls);
    } else {
        // With a single innings the live counts belong to the first card, and the player batted
        // only in BAT_ONLY.
        FillInnings(first, game.CurrPlayMode == ePlayMode::BAT_ONLY, overs, balls);
    }
}

// One flag settles both sides: the batting team's card and score go with playerBatted, and the
// bowlers come from the other side. The rosters go through the game manager before the card is
// filled. 5 overs and 3 balls read "5.3 Overs".
void MatchSummary::FillInnings(const Innings& card, bool playerBatted, int overs, int balls) {
    GameManager& game = TheGame();
    game.OnMatchSummaryUI(Side::Of(playerBatted).players, Side::Of(!playerBatted).players);
    card.Fill(Side::Of(playerBatted).team, BattingLine, BowlingLine);
    card.score->text = playerBatted ? fmt::format("{}-{}", game.PlayerTeamRuns, game.PlayerTeamWickets)
                                    : fmt::format("{}-{}", game.OppTeamRuns, game.OppTeamWickets);
    card.overs->text = fmt::format("{}.{} Overs ", overs, balls);
}

void MatchSummary::OnNextButtonClick() {
    TheGame().EndResultSounds();
    PlayUiSound(eSoundName::Select_sfx);
    DestroyBanner(kBanner);
    TheGame().OnMatchSummaryNextButtonClick();
}

void LayOutMatchSummary(Node& root) {
    auto& screen = root.Add<MatchSummary>();
    const Page page(root, "MATCH SUMMARY");
    screen.UseBackdrops(page);
    page.tools.Heading("RewardCaption", "COINS EARNED", 30).FitWidth().Tint(kMuted);
    screen.MatchCompletionReward = page.AddWallet();
    screen.winningText = page.body.Bar("Result").Band(Top, 0, 60).Heading("Text", "", 46).Tint(kAccent);

    const View cards = page.body.Group("Cards").Fill(0, 72, 0, 0).Row(16);
    AddInnings(cards, "FirstInnings", screen.first);
    // Only the second panel is kept by the screen, as it is the one that FillData switches off
    // when there was a single innings.
    screen.BottomPanel = AddInnings(cards, "SecondInnings", screen.second);
    page.AddNext().OnClick(screen, &MatchSummary::OnNextButtonClick);
}

}  // namespace wick::game
