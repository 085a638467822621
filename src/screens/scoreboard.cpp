/*
 * Shows the two cards of the scoreboard one at a time, with a single button that flips between
 * them. Opening it starts on the batting card and fills that one alone; the bowling card is filled
 * each time the button brings it up. Both cards are laid out once, into two groups of which
 * ShowTab keeps exactly one active.
 */
#include "screens/scoreboard.h"

#include "menus/theme/page.h"
#include "screens/panels.h"

namespace wick::game {

using namespace theme;

void Scoreboard::OnEnable() {
    ShowTab(true);
    FillBattingData();
    ShowBackdrop();
}

void Scoreboard::OnClick() {
    PlayUiSound(eSoundName::Select_sfx);
    // The batting panel's own active state is the record of which tab is open, so there is no
    // separate flag to keep in step.
    ShowTab(!m_BattingPanel->IsActive());
    if (m_BowlingPanel->IsActive()) FillBowlingData();
}

void Scoreboard::ShowTab(bool ofBatting) {
    m_BattingPanel->SetActive(ofBatting);
    m_BowlingPanel->SetActive(!ofBatting);
    m_ScoreboardButtonText->text = ofBatting ? "BOWLING" : "BATTING";
}

void Scoreboard::FillBattingData() {
    const Side side = Side::Batting();
    ShowTeam(side.team, *batting.m_TeamName, *batting.m_CountryFlag);
    batting.MarkPair();
    // Row i belongs to player i of the side, so the card's rows must follow the squad's order.
    for (int i = 0; i < std::ssize(side.players); ++i) batting.Row(i).ShowInnings(*side.players[i], false);
    batting.ShowFigures(false);
}

void LayOutScoreboard(Node& root) {
    auto& screen = root.Add<Scoreboard>();
    const Page page(root, "SCORECARD");
    screen.UseBackdrops(page);
    page.AddBack();
    screen.m_BattingPanel = page.body.Group("BattingCard");
    screen.m_BowlingPanel = page.body.Group("BowlingCard");
    screen.batting.LayOut(View(*screen.m_BattingPanel));
    screen.bowling.LayOut(View(*screen.m_BowlingPanel));
    screen.m_ScoreboardButtonText = page.footer.Button("OtherTab", "BOWLING", Look::Primary, icon::kSwap)
                                        .At(Right, 0, -4, 260, 68)
                                        .OnClick(screen, &Scoreboard::OnClick);
}

}  // namespace wick::game
