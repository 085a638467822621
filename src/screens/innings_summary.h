#pragma once

#include "screens/cards/summary_card.h"

namespace wick::game {

/// Between the innings: the first one's card, and what the second side needs.
class InningsSummary : public MatchScreen {
public:
    void OnNextButtonClick();
    /// Blanks those who scored no run, and those who bowled no whole over.
    void HideEmptyData();

    SummaryCard card;
    Ref<ui::Text> m_stats, m_SummaryText;

private:
    void OnEnable() override;
    void FillData();
};

}  // namespace wick::game
