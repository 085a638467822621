#pragma once

#include "screens/match_screen.h"

namespace wick::game {

/// The dismissed batsman's figures, over his walk off. It moves on by itself after three seconds.
class BatsmanOut : public StateBehaviour {
public:
    void OnNextButtonClick();

    Ref<ui::Image> m_teamFlag;
    Ref<ui::Text> m_score, m_wickets, m_playerDetails, m_bowledBy, m_NoOf4s, m_NoOf6s, m_strikeRate, m_Duck;

private:
    void OnEnable() override;
    void FillData();
    Routine JumpToBatsmanSelectScreen();
};

}  // namespace wick::game
