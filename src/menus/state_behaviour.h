#pragma once

#include "engine/engine.h"
#include "engine/ui/tween.h"
#include "menus/ui_state.h"

namespace wick::anim {
class Animator;
}

namespace wick::game {

/// The base of every screen's panel. Its node is active only while its state is shown, so OnEnable runs once a visit.
class StateBehaviour : public Component {
public:
    /// Before the last panel's OnExitState.
    virtual void OnEnterState() { OpenPanel(); }
    virtual void OnExitState();
    virtual void OnUpdateState() {}

    void OpenPanel() { node().SetActive(true); }
    /// Hides the panel, at its origin.
    void Reset();
    /// Hides the panel a frame after its own animator has come to rest closed.
    Routine DisablePanelDelayed(Ref<anim::Animator> animator);

    /// The entry hook has run for this visit.
    bool m_isStateChange = false;
    UIState::MState PanelState = UIState::MState::NONE;
};

/// The empty panel that is up before the first screen.
class EnterState : public StateBehaviour {};

/// A panel whose tweens restart when it is shown.
struct ITransitionAnimation {
    const ui::TweenList& AnimationList() const { return m_AnimationList; }
    void SetAnimationList(ui::TweenList tweens) { m_AnimationList = std::move(tweens); }

    ui::TweenList m_AnimationList;
};

}  // namespace wick::game
