#pragma once

#include "engine/scene/node.h"

namespace wick::game {

/// The page that explains batting or bowling before a new player's first ball.
class TutorialHandler : public Component {
public:
    void EnableTutorialPanel(Node& panel) { panel.SetActive(true); }
    void ResetPanel();
    void OnNextButtonClick();

    Ref<Node> m_BattingPanel, m_BowlingPanel;

private:
    void OnEnable() override;
};

void LayOutTutorialPanel(Node& root);

}  // namespace wick::game
