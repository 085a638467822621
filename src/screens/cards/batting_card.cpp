/*
 * Draws the batting side as a list of rows that serves both for choosing a batsman and for showing
 * an innings. MarkPair makes or reuses the rows, blanks them and then marks the non-striker and
 * the striker through Mark, which keeps one holder for each mark. A tap on a row is passed to the
 * SelectBatsman screen among its parents.
 */
#include "screens/cards/batting_card.h"

#include "core/game_manager.h"
#include "core/navigation.h"
#include "match/roles.h"
#include "screens/select_batsman.h"

namespace wick::game {

using namespace theme;

namespace {

using enum BatsmanInfo::ePlayerStrikeStatus;

// The header and the rows both use this table, and LayOutRow picks its columns by index, so a
// change of order must be made in both places.
constexpr CardColumn kColumns[] = {{"STATUS", 150, 150}, {"RUNS", 80, 70}, {"BALLS", 10, 70}};

void LayOutRow(Node& node) {
    auto& row = node.Add<BatsmanInfo>();
    const View face = AddRowFace(node).OnClick(row, &BatsmanInfo::OnButtonClick);
    row.m_highlight = AddRowHighlight(face);
    row.m_PlayerName = AddRowName(face, 270);
    row.m_PlayerStatus = AddRowFigure(face, kColumns[0]);
    row.m_PlayerStatus->style.size = 25;
    row.m_PlayerRuns = AddRowFigure(face, kColumns[1]);
    row.m_PlayerBalls = AddRowFigure(face, kColumns[2]);
}

}  // namespace

void BatsmanInfo::SetPlayerStrikeStatus(ePlayerStrikeStatus status) {
    m_PlayerStrikeStatus = status;
    // PlayerIndex must be set before this call, since the name comes from the batting side's list
    // and an index out of range throws.
    const Player_Details& player = *Side::Batting().players.at(PlayerIndex);
    m_PlayerName->text = fmt::format("{} ({}){}", player.Name, player.BatsmanTypeLabel, status == NONE ? "" : " *");
    if (status == NONE) return ResetData();

    m_PlayerStatus->text = status == STRIKER ? "STRIKER" : "NON STRIKER";
    m_PlayerRuns->text = m_PlayerBalls->text = "0";
    SetHighlighted(true);
}

void BatsmanInfo::ResetData() {
    m_PlayerStatus->text = "";
    m_PlayerRuns->text = m_PlayerBalls->text = "-";
    SetHighlighted(false);
}

void BatsmanInfo::SetHighlighted(bool on) {
    m_highlight->SetEnabled(on);
    TintRow({m_PlayerName, m_PlayerStatus, m_PlayerRuns, m_PlayerBalls}, on);
}

void BatsmanInfo::ShowInnings(const Player_Details& player, bool atCrease) {
    // A zero is shown as "0" for someone who has batted and as "-" for someone who has not. A man
    // at the crease who has yet to face a ball thus reads 0 and 0, while one still waiting reads -
    // and -.
    const bool hasBatted = atCrease || player.BallsPlayed > 0 || player.isOut || !player.isAvailable;
    const auto figure = [&](int value) { return hasBatted || value != 0 ? ToText(value) : "-"; };
    m_PlayerName->text = player.Name;
    if (player.isOut) m_PlayerStatus->text = player.outStatus;
    m_PlayerRuns->text = figure(player.BatsmanRuns);
    m_PlayerBalls->text = figure(player.BallsPlayed);
}

// On the scorecard the rows are only hidden behind the other tab.
void BatsmanInfo::OnDisable() {
    if (CurrentScreen() != MenuState::SCOREBOARD) ResetData();
}

void BatsmanInfo::OnButtonClick() {
    if (CurrentScreen() != MenuState::SELECT_BATSMAN || !Side::Batting().isPlayers) return;
    if (const Ref<SelectBatsman> screen = node().GetInParents<SelectBatsman>()) screen->Choose(*this);
}

void BattingCard::LayOut(const View& area) {
    SquadCard::LayOut(area, "BATSMAN", kColumns);
}

void BattingCard::MarkPair() {
    const Roster& players = Side::Batting().players;
    const int count = static_cast<int>(players.size());
    // Rows are rebuilt only when their number differs from the squad's; otherwise the loop below
    // just renames and blanks them.
    if (!FitsSquad()) {
        DestroyRows(m_BatsmanInfoList);
        for (int i = 0; i < count; ++i) {
            m_BatsmanInfoList.push_back(AddRow({"BatsmanInfo", LayOutRow}, i, count).Get<BatsmanInfo>());
        }
    }
    for (int i = 0; i < count; ++i) {
        Row(i).PlayerIndex = i;
        Row(i).node().SetName(players[i]->Name);
        Row(i).SetPlayerStrikeStatus(NONE);
    }
    // Forgets the old holders before marking, since they may belong to rows destroyed above.
    Striker = NonStriker = nullptr;
    Mark(Row(TheGame().RunnerIndex), NON_STRIKER);
    Mark(Row(TheGame().BatsManIndex), STRIKER);
}

void BattingCard::Mark(BatsmanInfo& row, BatsmanInfo::ePlayerStrikeStatus status) {
    Ref<BatsmanInfo>& holder = status == STRIKER ? Striker : NonStriker;
    // The old holder is blanked before the new row is marked, so marking the same row again still
    // leaves it marked.
    if (holder) holder->SetPlayerStrikeStatus(NONE);
    holder = row;
    row.SetPlayerStrikeStatus(status);
}

}  // namespace wick::game
