/*
 * Takes the panel of one menu state through entry, updates and exit. Enter finds the panel, the
 * first Update runs its entry, and Exit does nothing for a panel that was never entered.
 */
#include "menus/menu_state_behaviour.h"

#include "menus/ui_menu_controller.h"

namespace wick::game {

void MenuStateBehaviour::Enter(UIMenuController& controller, UIState::MState state) {
    const auto known = controller.SMConfig().find(UIMenuController::NameHash(state));
    if (known == controller.SMConfig().end()) return;
    controller.SelectedStateName = known->second.m_name;
    if (!m_state) m_state = controller.GetPanelObject<StateBehaviour>(state);
    SetTakesInput(true);
}

void MenuStateBehaviour::Update() {
    if (!m_state) return;
    // The flag is set before the entry runs, so an entry that fails is not tried again at the next
    // update.
    if (!std::exchange(m_state->m_isStateChange, true)) m_state->Guard("entry", [&] { m_state->OnEnterState(); });
    m_state->OnUpdateState();
}

void MenuStateBehaviour::Exit() {
    if (m_state && m_state->m_isStateChange) m_state->OnExitState();
}

void MenuStateBehaviour::SetTakesInput(bool takes) {
    if (m_state) m_state->node().GetOrAdd<ui::Box>().takesInput = takes;
}

}  // namespace wick::game
