#pragma once

#include "screens/match_screen.h"

namespace wick::game {

/// Who won, and by how much.
class ResultScreen : public MatchScreen {
public:
    void OnNextButtonClick();

    Ref<ui::Text> m_TeamName, m_winningStats;
    Ref<ui::Image> m_Flag;
    Ref<Node> m_Trophy, m_nextButton;

private:
    void OnEnable() override;
    void FillData();
    static void SendFirebaseEvent(const std::string& result);
};

}  // namespace wick::game
