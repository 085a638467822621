#pragma once

#include "screens/match_screen.h"

namespace wick::game {

/// The player has won the toss, and chooses to bat or to bowl.
class TossWin : public MatchScreen {
public:
    void OnClickBattingButton() { Choose(true); }
    void OnClickBowlingButton() { Choose(false); }

    Ref<ui::Text> m_TeamName;
    Ref<ui::Image> m_Flag;

private:
    void OnEnable() override;
    void Choose(bool bat);
};

/// The opponent has won the toss: says what he chose.
class TossLose : public MatchScreen {
public:
    void OnNextButtonClick();

    Ref<ui::Text> m_TossLose, m_TeamName;
    Ref<ui::Image> m_Flag;
    Ref<Node> m_BattingPanel, m_BowlingPanel;

private:
    void OnEnable() override;
    void FillData();
};

}  // namespace wick::game
