#pragma once

#include "screens/cards/batting_card.h"

namespace wick::game {

/// The batting side's card. The player picks his openers on it, and the next man in after a wicket.
class SelectBatsman : public MatchScreen {
public:
    /// The player has tapped one of his own side.
    void Choose(BatsmanInfo& row);
    void OnNextButtonClick();

    BattingCard card;
    Ref<ui::Text> m_HeadingLabel;

private:
    void OnEnable() override;
    void FillData();
    void UpdateIngameSelectBatsman(bool bSelectBatsman);
    void ProposeNextMan(const Roster& players);
    bool ChooseOpener(BatsmanInfo& row);
    bool ChooseNextMan(BatsmanInfo& row);
};

}  // namespace wick::game
