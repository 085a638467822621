/*
 * Holds the current menu state and the back stack, and raises OnstateChange for whoever shows the
 * screens. SetMenuState announces a change before it edits the stack; ReturnToPreviousState trims
 * the stack and then goes through SetMenuState itself. UIMenuManager notes the new state when the
 * event comes and swaps the panels in its late update.
 */
#include "menus/ui_menu_controller.h"

#include "ads/interstitials.h"
#include "core/navigation.h"
#include "engine/scene/input.h"
#include "menus/state_behaviour.h"

namespace wick::game {
namespace {

struct BackStack {
    std::vector<MenuState> m_backList;
};

}  // namespace

UIMenuController::UIMenuController() {
    // The stack is reached through a static function and is no member, so a new controller has to
    // empty it.
    BackList().clear();
    SetStateMachineData();
}

void UIMenuController::SetStateMachineData() {
    for (int number = 0; number < ToInt(MenuState::MAX); ++number) {
        const auto state = static_cast<MenuState>(number);
        m_SMConfig[NameHash(state)] = {state, NameOf(state)};
    }
}

size_t UIMenuController::NameHash(MenuState state) {
    return std::hash<std::string>{}(NameOf(state));
}

std::vector<MenuState>& UIMenuController::BackList() {
    return PerRun<BackStack>().m_backList;
}

void UIMenuController::SetMenuState(MenuState state, bool addToBack) {
    if (state != CurrentMenuState) SetNavigationMenuState(state);

    std::vector<MenuState>& stack = BackList();
    if (state == MenuState::MAIN_MENU) stack.clear();
    if (!addToBack) return;
    // The state itself goes too and is pushed again, so it is never stacked twice: MAIN_MENU,
    // STORE, HELP followed by STORE leaves MAIN_MENU, STORE. A state not yet stacked erases
    // nothing.
    stack.erase(std::ranges::find(stack, state), stack.end());
    stack.push_back(state);
}

void UIMenuController::SetNavigationMenuState(MenuState state) {
    // Set before the event is raised, because listeners read the new state from here.
    CurrentMenuState = state;
    Input::Disown();  // a touch begun on the last screen reaches nothing on this one
    OnstateChange();
}

void UIMenuController::ReturnToPreviousState() {
    if (bIgnoreBackKey) return;

    std::vector<MenuState>& stack = BackList();
    if (stack.size() > 1) {
        // A screen opened with addToBack false is not on the stack, so the top is already the one
        // to return to. Otherwise the top is popped first; the size test above leaves at least one
        // entry for back().
        if (std::ranges::count(stack, CurrentMenuState) > 0) stack.pop_back();
        SetMenuState(stack.back(), true);
    } else {
        RequestInterstitial("Exit");
        AskQuestion("Do you want to exit game ?", Application::Quit);
    }
}

Ref<Node> UIMenuController::ActiveObj(MenuState state) const {
    const auto entry = std::ranges::find(PanelStateObj, state, &UIState::ObjectRef::m_state);
    return entry == PanelStateObj.end() ? nullptr : entry->m_object;
}

void UIMenuController::Reset() {
    for (const UIState::ObjectRef& entry : PanelStateObj) entry.m_object->Get<StateBehaviour>()->Reset();
}

}  // namespace wick::game
