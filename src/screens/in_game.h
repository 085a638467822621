#pragma once

#include "menus/state_behaviour.h"

namespace wick::game {

/// The panel over the flight round the ground and over the toss. Its Next skips either.
class InGame : public StateBehaviour {
public:
    static Ref<InGame> instance();

    void EnableEntireGroundPanel(bool show);
    void OnNextButtonClick();

    Ref<Node> m_entergroundPanel;

private:
    void OnCreate() override;
    void OnDisable() override { EnableEntireGroundPanel(false); }
};

}  // namespace wick::game
