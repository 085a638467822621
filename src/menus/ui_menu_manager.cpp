#include "menus/ui_menu_manager.h"

#include "ads/vk_iron_source_manager.h"
#include "core/game_states.h"
#include "menus/main.h"
#include "menus/pop_up_manager.h"

namespace wick::game {
namespace {

// Ahead of the game manager, whose first frame chooses the first screen: a later ENTER would replace it.
constexpr int kBeforeGameManager = -100;

bool IsOpenedByPlay(UIState::MState screen) {
    using enum UIState::MState;
    return screen == SELECT_BOWLER || screen == BATSMAN_OUT || screen == INNING_SUMMARY || screen == RESULT_SCREEN ||
           screen == CHALLENGE_RESULT;
}

}  // namespace

UIMenuManager::UIMenuManager() {
    SetOrder(kBeforeGameManager);
}

void UIMenuManager::PlayFadeEffect(float duration) {
    ui::Tween& fade = *FadeImage->Get<ui::Tween>();
    fade.duration = duration;
    fade.Restart();
}

void UIMenuManager::StopFadeEffect() {
    FadeImage->Get<ui::Tween>()->Complete();
}

void UIMenuManager::OnCreate() {
    if (FadeImage) FadeImage->Get<ui::Tween>()->Restart();
}

void UIMenuManager::OnFirstFrame() {
    Init();
    m_UiMenuControl->SetMenuState(m_UiMenuControl->SetInitialState, true);
}

void UIMenuManager::Init() {
    m_UiMenuControl = Main::SharedController();
    m_UiMenuControl->PanelStateObj = m_panelObj;
    m_UiMenuControl->Reset();
    m_UiMenuControl->OnstateChange.Add(this, &UIMenuManager::OnMenuStateChange);
    m_UiMenuControl->MyMenuManager = this;
    m_UiMenuControl->SetInitialState = UIState::MState::ENTER;
}

void UIMenuManager::OnMenuStateChange() {
    const Ref<PopUpManager> popUps = PopUpManager::instance();
    if (PopUpManager::IsPauseMenuActive() && IsOpenedByPlay(m_UiMenuControl->CurrentMenuState)) {
        // The pause came in the frame in which the ball ended. Hidden behind this screen it could never be answered.
        const GAME_STATE reached = GameStates::currentState();
        popUps->m_handlingPopup = false;
        popUps->ExitPopUp();
        GameStates::SetCurrent_State_TO(reached);
    } else if (PopUpManager::IsPopUpActive() && !popUps->m_handlingPopup) {
        popUps->HandleCurrentPopUp(false);
        popUps->m_handlingPopup = true;
    }
    ToState = m_UiMenuControl->CurrentMenuState;
    behaviours_[shown_].SetTakesInput(ToState == shown_);
}

void UIMenuManager::OnLateUpdate() {
    const UIState::MState left = std::exchange(shown_, ToState);
    if (left == shown_ && showing_) return showing_->Update();
    showing_ = &behaviours_[shown_];
    MenuStateBehaviour& shown = *showing_;
    if (left == shown_) return shown.Update();

    // A banner advert goes with its screen, however that is left, and before the next screen can load its own.
    VKIronSourceManager::DestroyBannerAd();
    shown.Enter(*m_UiMenuControl, shown_);
    shown.Update();
    behaviours_[left].Exit();
}

void UIMenuManager::OnDestroy() {
    if (!m_UiMenuControl) return;
    m_UiMenuControl->OnstateChange.Remove(this);
    m_UiMenuControl->PanelStateObj.clear();
    m_UiMenuControl->MyMenuManager = nullptr;
}

}  // namespace wick::game
