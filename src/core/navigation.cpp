/*
 * Gives the rest of the game short calls for changing screens, showing pop-ups and toasts, and
 * asking about the connection. Each call fetches the menu controller, pop-up manager or other
 * owner when it runs, so nothing is kept here between calls.
 */
#include "core/navigation.h"

#include <utility>

#include "core/game_manager.h"
#include "engine/net/network.h"
#include "menus/gui.h"
#include "menus/main.h"
#include "menus/pop_up_manager.h"
#include "menus/ui_menu_controller.h"
#include "modes/store_panel.h"
#include "plugins/plugins.h"

namespace wick::game {

MenuState CurrentScreen() {
    return Main::MyUiMenuControl().CurrentMenuState;
}

// Differs from ShowScreen only in the flag passed to SetMenuState.
void PushScreen(MenuState screen) {
    Main::MyUiMenuControl().SetMenuState(screen, true);
}

void ShowScreen(MenuState screen) {
    Main::MyUiMenuControl().SetMenuState(screen, false);
}

void ShowMessage(const std::string& text, Answer ok) {
    PopUpManager::instance()->CreatePopUp(PopUpBase::ePOPUPTYPE::ONE_BUTTON, text, "", std::move(ok), {});
}

void AskQuestion(const std::string& text, Answer yes, Answer no) {
    PopUpManager::instance()->CreatePopUp(PopUpBase::ePOPUPTYPE::TWO_BUTTON, text, "", std::move(yes), std::move(no));
}

void ShowToast(const std::string& text) {
    plugins::AndroidUtil::ShowToast(text);
}

void OfferMoreCoins(const std::string& question) {
    AskQuestion(question, [] {
        // The screen is looked up when the player says yes, not when the question is asked.
        // Outside the store, the tab is chosen before the store is opened.
        if (CurrentScreen() == MenuState::STORE) return StorePanel::instance()->GoToCoinTab();
        StorePanel::SetCurrentTab(eStoreTab::COINS);
        GameManager::SharedInstance()->OnStoreButtonClick();
    });
}

// The key press is remembered in two places, and GameDecision reads the second, so both are
// cleared together.
void ClearBackKeyLatches() {
    gui::SetBackKeyPressed(false);
    GameManager::SharedInstance()->isbackkey = false;
}

bool IsOnline() {
    return net::IsReachable();
}

void ToastNoVideo() {
    ShowToast(IsOnline() ? "Video Not Available" : "Please check your internet connection");
}

}  // namespace wick::game
