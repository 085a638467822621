/*
 * Shows the bowling side's figures, a row for each player, and keeps track of the highlighted row
 * in StrikeBowler. Unlike the batting card, Fill destroys and remakes the rows on each call, so
 * references to rows must not be kept across it. A tap on a row goes to the SelectBowler screen
 * among its parents.
 */
#include "screens/cards/bowling_card.h"

#include "core/game_manager.h"
#include "core/navigation.h"
#include "match/roles.h"
#include "screens/select_bowler.h"

namespace wick::game {

using namespace theme;

namespace {

// Shared by the header and the rows; LayOutRow takes the columns by index, so their order must
// stay in step with it.
constexpr CardColumn kColumns[] = {{"OVERS", 196, 62}, {"MAIDENS", 128, 68}, {"RUNS", 70, 58}, {"WKTS", 10, 60}};

void LayOutRow(Node& node) {
    auto& row = node.Add<BowlerInfo>();
    const View face = AddRowFace(node).OnClick(row, &BowlerInfo::OnButtonClick);
    row.m_highlight = AddRowHighlight(face);
    row.m_PlayerName = AddRowName(face, 310);
    row.m_Overs = AddRowFigure(face, kColumns[0]);
    row.m_Maiden = AddRowFigure(face, kColumns[1]);
    row.m_Runs = AddRowFigure(face, kColumns[2]);
    row.m_Wickets = AddRowFigure(face, kColumns[3]);
    row.m_unavailableBowler = face.Shape("Unavailable", kInk.WithAlpha(0.5f)).Round(10);
}

}  // namespace

void BowlerInfo::Show(const Player_Details& player) {
    m_PlayerName->text = fmt::format("{}  ({})", player.Name, player.BowlerBowlingTypeLabel);
    node().SetName(m_PlayerName->text);
    m_Overs->text = ToText(player.OverCount);
    m_Maiden->text = ToText(player.Maidens);
    m_Runs->text = ToText(player.BowlerRuns);
    m_Wickets->text = ToText(player.Wickets);
}

void BowlerInfo::SetIsOnStrikeBowler(bool on) {
    m_highlight->SetActive(on);
    TintRow({m_PlayerName, m_Overs, m_Maiden, m_Runs, m_Wickets}, on);
}

void BowlerInfo::OnButtonClick() {
    // Taps count only on the bowler selection screen and while the bowling side has isPlayers set;
    // elsewhere the same row is just a display.
    if (CurrentScreen() != MenuState::SELECT_BOWLER || !Side::Bowling().isPlayers) return;
    if (const Ref<SelectBowler> screen = node().GetInParents<SelectBowler>()) screen->Choose(*this);
}

void BowlingCard::LayOut(const View& area) {
    SquadCard::LayOut(area, "BOWLER", kColumns);
}

void BowlingCard::Fill(const Side& side, std::optional<int> resting) {
    DestroyRows(m_BowlerInfoList);
    ShowTeam(side.team, *m_TeamName, *m_CountryFlag);
    const int count = static_cast<int>(side.players.size());
    for (int i = 0; i < count; ++i) {
        BowlerInfo& row = *m_BowlerInfoList.emplace_back(AddRow({"BowlerInfo", LayOutRow}, i, count).Get<BowlerInfo>());
        row.PlayerIndex = i;
        row.Show(*side.players[i]);
        // An empty `resting` equals no index, so then only the player's own availability decides.
        // With `resting` at 4, the fifth row is marked unavailable even if that player is
        // otherwise available.
        row.SetIsUnavailableBowler(!side.players[i]->isBowlerAvailable || i == resting);
        row.SetIsOnStrikeBowler(false);
        // Each row is first drawn unlit; the one at BowlerIndex is then lit through Highlight, so
        // that StrikeBowler follows it.
        if (i == TheGame().BowlerIndex) Highlight(row);
    }
    ShowFigures(true);
}

void BowlingCard::Highlight(BowlerInfo& row) {
    // The old row is put out before the new one is lit, so choosing the same row twice leaves it
    // lit.
    if (StrikeBowler) StrikeBowler->SetIsOnStrikeBowler(false);
    StrikeBowler = row;
    row.SetIsOnStrikeBowler(true);
}

}  // namespace wick::game
