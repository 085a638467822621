#pragma once

#include "screens/cards/batting_card.h"
#include "screens/cards/bowling_card.h"

namespace wick::game {

/// The scorecard that the pause menu opens: a batting tab and a bowling tab.
class Scoreboard : public MatchScreen {
public:
    /// Switches tabs.
    void OnClick();

    Ref<Node> m_BattingPanel, m_BowlingPanel;
    BattingCard batting;
    BowlingCard bowling;
    Ref<ui::Text> m_ScoreboardButtonText;  // names the other tab

private:
    void OnEnable() override;
    void ShowTab(bool ofBatting);
    void FillBattingData();
    void FillBowlingData() { bowling.Fill(Side::Bowling(), std::nullopt); }
};

}  // namespace wick::game
