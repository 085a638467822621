#pragma once

#include "menus/state_behaviour.h"

namespace wick::game {

class UIMenuController;

/// Opens and closes the panel of one menu state. A state without a panel shows nothing.
class MenuStateBehaviour {
public:
    void Enter(UIMenuController& controller, UIState::MState state);
    void Update();
    void Exit();
    /// A panel that is being left must not take a second tap.
    void SetTakesInput(bool takes);

private:
    Ref<StateBehaviour> m_state;
};

}  // namespace wick::game
