/*
 * Shows the score, the card and the target between the innings. Enabling the screen fills its
 * texts from the match, asks for an interstitial, loads the banner and picks the backdrop; the
 * next button takes the banner down and hands control to the game manager. The stored setting
 * still names the side that has just batted, so Side::Batting gives the card and Side::Bowling the
 * side that is to chase.
 */
#include "screens/innings_summary.h"

#include "ads/interstitials.h"
#include "core/game_manager.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "menus/theme/page.h"
#include "screens/in_game_score.h"
#include "screens/panels.h"

namespace wick::game {

using namespace theme;

namespace {

constexpr char kBanner[] = "Banner_InningsSummary";

// Gives one string for each column of the heading laid out below, so the two must change together.
// 24 runs off 18 balls reads "24(18)".
std::vector<std::string> BattingLine(const Player_Details& player) {
    return {player.Name, fmt::format("{}({})", player.BatsmanRuns, player.BallsPlayed)};
}

std::vector<std::string> BowlingLine(const Player_Details& player) {
    return {player.Name, fmt::format("{}-{}({})", player.Wickets, player.BowlerRuns, player.OversText())};
}

}  // namespace

void InningsSummary::OnEnable() {
    FillData();
    RequestInterstitial("Session_End");
    LoadBanner(kBanner, "show  :- ");
    ShowBackdrop();
}

void InningsSummary::FillData() {
    const InGamecontroller& match = TheMatch();
    // The HUD is off while the umpire signals, so it never saw a boundary off the last ball.
    StoreBattingSidesScore(match);
    m_stats->text = fmt::format("{}/{} IN {} OVERS", match.CurrentMatchRuns, match.WicketCount, match.NoOfOversDone);
    TheGame().OnInningsEndUI();
    card.Fill(Side::Batting().team, BattingLine, BowlingLine);

    // Winning takes one run more than the first side made. After 100 runs in a match of 15 overs,
    // 101 are needed, and 101 / 15 = 6.733 is rounded to 6.7. The overs are a divisor and must not
    // be zero.
    const int needed = match.CurrentMatchRuns + 1, overs = match.TotalOversToPlay;
    const float rate = std::round(static_cast<float>(needed) / static_cast<float>(overs) * 10) / 10;
    m_SummaryText->text =
        fmt::format("{} NEEDS {} RUNS TO WIN THE MATCH IN {} OVERS \nREQUIRED RUN RATE {:.1f} RUNS PER OVER.",
                    TeamName(Side::Bowling().team), needed, overs, rate);
}

void InningsSummary::HideEmptyData() {
    // Two empty strings, one for each column, so that a blanked row has as many cells as a filled
    // one.
    const std::vector<std::string> blank(2);
    card.Fill(
        Side::Batting().team,
        [&](const Player_Details& man) { return man.BatsmanRuns == 0 ? blank : BattingLine(man); },
        [&](const Player_Details& man) { return man.OverCount == 0 ? blank : BowlingLine(man); });
}

void InningsSummary::OnNextButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    DestroyBanner(kBanner, "DestroyBannerAd :-  ");
    TheGame().OnInningsSummaryNextButtonClick();
}

void LayOutInningsSummary(Node& root) {
    auto& screen = root.Add<InningsSummary>();
    const Page page(root, "INNINGS SUMMARY");
    screen.UseBackdrops(page);
    // The card's layout returns its heading strip, and the score is placed in that.
    const View head = screen.card.LayOut(page.body.Panel("Card").At(Top, 0, 0, 1000, 434), {"BATTING", "RUNS (BALLS)"},
                                         {"BOWLING", "W-R (OVERS)"});
    screen.m_stats = head.Bar("Score", kAccent).Size(300, 48).Heading("Text", "", 38).Tint(kInk);
    screen.m_SummaryText = page.body.Bar("Requirement").At(Bottom, 0, 0, 1000, 78).Heading("Text", "", 32);
    page.AddNext().OnClick(screen, &InningsSummary::OnNextButtonClick);
}

}  // namespace wick::game
