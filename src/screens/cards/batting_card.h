#pragma once

#include "screens/cards/squad_card.h"

namespace wick::game {

/// One batsman's row.
class BatsmanInfo : public Component {
public:
    enum class ePlayerStrikeStatus { NONE, STRIKER, NON_STRIKER };

    ePlayerStrikeStatus PlayerStrikeStatus() const { return m_PlayerStrikeStatus; }
    /// Draws the row afresh, as before the innings.
    void SetPlayerStrikeStatus(ePlayerStrikeStatus status);
    void ResetData();
    void SetHighlighted(bool on);
    /// `atCrease` gives him figures although he has not yet faced a ball.
    void ShowInnings(const Player_Details& player, bool atCrease);
    void OnButtonClick();

    Ref<ui::Text> m_PlayerName, m_PlayerStatus, m_PlayerRuns, m_PlayerBalls;
    Ref<ui::Image> m_highlight;
    int PlayerIndex = 0;

private:
    void OnDisable() override;

    ePlayerStrikeStatus m_PlayerStrikeStatus = ePlayerStrikeStatus::NONE;
};

/// The batting side, a row each. The rows are kept from one showing to the next.
struct BattingCard : SquadCard {
    void LayOut(const theme::View& area);
    bool FitsSquad() const { return m_BatsmanInfoList.size() == Side::Batting().players.size(); }
    /// Blanks the rows, making them first if need be, and marks the two batsmen.
    void MarkPair();
    /// Gives a row the striker's or the non-striker's mark, which its last holder loses.
    void Mark(BatsmanInfo& row, BatsmanInfo::ePlayerStrikeStatus status);
    BatsmanInfo& Row(int index) const { return *m_BatsmanInfoList.at(index); }

    std::vector<Ref<BatsmanInfo>> m_BatsmanInfoList;
    Ref<BatsmanInfo> Striker, NonStriker;
};

}  // namespace wick::game
