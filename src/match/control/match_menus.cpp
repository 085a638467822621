/*
 * Passes the match's requests on to the menu layer: it looks for a pause menu among the listed
 * pop-ups, and starts or stops the fade through the menu manager.
 */
#include "match/control/match_menus.h"

#include <algorithm>

#include "menus/main.h"
#include "menus/pop_up_manager.h"
#include "menus/ui_menu_controller.h"
#include "menus/ui_menu_manager.h"

namespace wick::game {

bool IsPauseMenuOpen() {
    return std::ranges::count(PopUpManager::PopUpList(), PopUpBase::ePOPUPTYPE::PAUSE_MENU) > 0;
}

void PlayScreenFade(float seconds) {
    Main::MyUiMenuControl().MyMenuManager->PlayFadeEffect(seconds);
}

void StopScreenFade() {
    Main::MyUiMenuControl().MyMenuManager->StopFadeEffect();
}

}  // namespace wick::game
