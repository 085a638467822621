#pragma once

#include <array>

#include "engine/ui/text.h"
#include "menus/state_behaviour.h"

namespace wick::game {

// Lists what a challenge earned, which the game manager has already paid, and leads on.
class ChallengeResult : public StateBehaviour {
public:
    std::array<Ref<ui::Text>, 3> m_Objectives;  // what each of the next three lines was for
    Ref<ui::Text> m_PrimaryObj, m_SecendaryObj1, m_SecondaryObj2;
    Ref<ui::Text> m_BonusObj;  // its parent is the whole line
    Ref<ui::Text> m_Total;
    Ref<Node> m_nextMatchButton, m_mainMenuButton;  // each with its verdict
    Ref<Node> m_retryAdButton, m_retryButton;       // a retry costs a video whenever there is one to watch

    void OnNextMatchButtonClick();
    void OnMainMenuButtonClick();
    void OnRetryButtonClick();
    void OnRetryAdButtonClick();

private:
    void OnEnable() override { FillData(); }
    void FillData();
    void EnableButton();
};

}  // namespace wick::game
