#pragma once

#include "screens/cards/squad_card.h"

namespace wick::game {

/// One bowler's row.
class BowlerInfo : public Component {
public:
    void Show(const Player_Details& player);
    void SetIsOnStrikeBowler(bool on);
    void SetIsUnavailableBowler(bool unavailable) { m_unavailableBowler->SetActive(unavailable); }
    void OnButtonClick();

    Ref<ui::Text> m_PlayerName, m_Overs, m_Maiden, m_Runs, m_Wickets;
    Ref<Node> m_highlight, m_unavailableBowler;
    int PlayerIndex = 0;
};

/// The bowling side, a row each.
struct BowlingCard : SquadCard {
    void LayOut(const theme::View& area);
    /// Makes the rows anew. Those who have bowled their share are greyed out, and so is the one at `resting`.
    void Fill(const Side& side, std::optional<int> resting);
    void Highlight(BowlerInfo& row);

    std::vector<Ref<BowlerInfo>> m_BowlerInfoList;
    Ref<BowlerInfo> StrikeBowler;
};

}  // namespace wick::game
