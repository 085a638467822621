/*
 * Fills in a pop-up's texts and buttons; a screen is reused, so each filling replaces the handlers
 * of the one before.
 */
#include "menus/pop_up_base.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/pop_up_manager.h"

namespace wick::game {
namespace {

void Bind(ui::Button& button, std::function<void()> handler) {
    // Without this, a reused button would also run the handlers of earlier pop-ups.
    button.onClick.Clear();
    button.onClick.Add(std::move(handler));
}

}  // namespace

void PopUpScreen::OnCreate() {
    for (const Ref<ui::Button>& button : PopUpButton) Bind(*button, [] { PopUpManager::instance()->ExitPopUp(); });
}

void PopUpScreen::UpdatePopupData(const std::string& content, const std::string& heading, std::function<void()> one,
                                  std::function<void()> two) {
    Content->text = content;
    Heading->text = heading;
    Heading->node().SetActive(!heading.empty());
    Bind(*PopUpButton.at(0), std::move(one));
    // A one-button screen has no second button, and at(1) would throw.
    if (POPUPTYPE == ePOPUPTYPE::TWO_BUTTON) Bind(*PopUpButton.at(1), std::move(two));
}

}  // namespace wick::game
