#pragma once

#include <map>
#include <memory>
#include <vector>

#include "menus/menu_state_behaviour.h"

namespace wick::game {

class CameraCrossFade;

/// Gives the controller its panels, and once a frame shows the panel of the controller's state. However often the
/// state changes within a frame, only the last counts. It runs at any time scale.
class UIMenuManager : public Component {
public:
    UIMenuManager();

    /// From black to clear.
    void PlayFadeEffect(float duration);
    void StopFadeEffect();

    std::vector<UIState::ObjectRef> m_panelObj;
    Ref<Node> FadeImage;
    Ref<CameraCrossFade> CrossFadeObj;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void Init();
    void OnMenuStateChange();

    std::shared_ptr<UIMenuController> m_UiMenuControl;
    std::map<UIState::MState, MenuStateBehaviour> behaviours_;
    UIState::MState ToState = UIState::MState::NONE;
    UIState::MState shown_ = UIState::MState::NONE;
    // The entry of shown_, looked up again whenever shown_ changes. An entry of the map, once made, stays where it is.
    MenuStateBehaviour* showing_ = nullptr;
};

}  // namespace wick::game
