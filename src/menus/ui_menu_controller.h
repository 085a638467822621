#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "menus/ui_state.h"

namespace wick::game {

class UIMenuManager;

/// Which screen is up, and the way back from it. Reach it through Main::MyUiMenuControl.
class UIMenuController {
public:
    UIMenuController();

    /// The one way to change screens. The panel opens at the menus' next update, so set its data after this call.
    /// The main menu empties the back stack; a state that is already stacked loses what lay above it.
    void SetMenuState(UIState::MState state, bool addToBack);
    /// At the bottom of the back stack it offers to quit.
    void ReturnToPreviousState();
    /// Raises the event even for the current state, and leaves the back stack alone.
    void SetNavigationMenuState(UIState::MState state);

    /// None for a state that has no panel.
    Ref<Node> ActiveObj(UIState::MState state) const;
    template <class T>
    Ref<T> GetPanelObject(UIState::MState state) const {
        const Ref<Node> panel = ActiveObj(state);
        return panel ? panel->Get<T>() : nullptr;
    }
    /// Hides every panel.
    void Reset();

    /// The states by the hash of their names.
    const std::map<size_t, UIState::StateRef>& SMConfig() const { return m_SMConfig; }
    static size_t NameHash(UIState::MState state);
    /// The back stack, bottom first.
    static std::vector<UIState::MState>& BackList();

    Event<> OnstateChange;
    UIState::MState SetInitialState = UIState::MState::NONE;
    UIState::MState CurrentMenuState = UIState::MState::NONE;
    std::string SelectedStateName;
    std::vector<UIState::ObjectRef> PanelStateObj;
    Ref<UIMenuManager> MyMenuManager;
    bool bIgnoreBackKey = false;

private:
    void SetStateMachineData();

    std::map<size_t, UIState::StateRef> m_SMConfig;
};

}  // namespace wick::game
