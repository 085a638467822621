/*
 * Hides panels, at once or after their closing animation.
 */
#include "menus/state_behaviour.h"

#include "engine/animation/animator.h"

namespace wick::game {

void StateBehaviour::OnExitState() {
    m_isStateChange = false;
    node().SetActive(false);
}

void StateBehaviour::Reset() {
    node().GetOrAdd<ui::Box>().position = {};
    node().SetActive(false);
}

Routine StateBehaviour::DisablePanelDelayed(Ref<anim::Animator> animator) {
    do {
        co_await EndOfFrame();
    } while (!animator->CurrentState().IsName(UIState::STATE_CLOSED));
    co_await EndOfFrame();
    // The qualified call skips any override, so a derived OnExitState does not run here.
    StateBehaviour::OnExitState();
}

}  // namespace wick::game
