#pragma once

#include "menus/pop_up_base.h"

namespace wick::game {

/// The modal pop-ups, which are its node's children. Only the pause menu can have another over it.
class PopUpManager : public Component {
public:
    using voidDelegate = std::function<void()>;

    static Ref<PopUpManager> instance();
    static bool IsPopUpActive();
    static void SetIsPopUpActive(bool active);
    /// The open pop-ups; the last is on top.
    static std::vector<PopUpBase::ePOPUPTYPE>& PopUpList();
    /// Also while it is hidden behind a screen that it opened.
    static bool IsPauseMenuActive();

    /// A button runs its handler and then closes the top pop-up. The back key answers as the only button, or as no.
    void CreatePopUp(PopUpBase::ePOPUPTYPE type, const std::string& content, const std::string& heading = {},
                     voidDelegate yes = {}, voidDelegate no = {});
    /// Closes the top pop-up or, from a screen that the pause menu opened, goes back to the pause menu.
    void ExitPopUp();
    /// Shows or hides the top pop-up, which stays stacked.
    void HandleCurrentPopUp(bool active);
    /// Closes them all without running their handlers.
    void DisableAllPopUp();
    void OnBackKeyPressed();

    PopUpBase::ePOPUPTYPE CurrentPopUpState = PopUpBase::ePOPUPTYPE::NONE;
    /// The top pop-up is hidden behind a menu state that was entered over it.
    bool m_handlingPopup = false;

private:
    void OnCreate() override;
    Ref<PopUpScreen> ScreenOf(PopUpBase::ePOPUPTYPE type) const;
    voidDelegate ThenExit(voidDelegate handler);

    std::vector<Ref<PopUpScreen>> PopUpScreenList;
    voidDelegate m_DefaultButtonClickDelegate;  // outlives its pop-up
};

/// Adds the three pop-up screens under the manager's node.
void LayOutPopUps(Node& root);

}  // namespace wick::game
