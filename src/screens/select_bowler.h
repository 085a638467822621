#pragma once

#include "screens/cards/bowling_card.h"

namespace wick::game {

/// The bowling side's card before each over. The player picks his bowler on it; the computer's choice is only shown.
class SelectBowler : public MatchScreen {
public:
    /// The player has tapped one of his own side.
    void Choose(BowlerInfo& row);
    void OnNextButtonClick();

    BowlingCard card;
    Ref<ui::Text> m_HeadingLabel;

private:
    void OnEnable() override;
    void FillData();
};

}  // namespace wick::game
