#pragma once

#include "screens/match_screen.h"

namespace wick::game {

/// Before a match of one innings: what the batting side needs, or a challenge's three objectives.
class TargetScreen : public MatchScreen {
public:
    void OnNextButtonClick();

    Ref<ui::Text> m_TeamName, m_Runs, m_RunRate;
    Ref<ui::Image> m_Flag;

private:
    void OnEnable() override;
    void FillTarget();
    void FillObjectives();
};

}  // namespace wick::game
