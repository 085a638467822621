#pragma once

#include "engine/animation/controller.h"
#include "engine/base/event.h"

namespace wick::game {

/// The behaviour on the characters' animator states. It lowers the parameters that led to a state, by the state's tag,
/// so that each request plays once.
class StateMachineControl : public anim::StateBehaviour {
public:
    using Callback = Event<anim::Animator&, const anim::StateInfo&, int /*layerIndex*/>;

    /// Raised for every character, before any parameter is lowered.
    static Callback& StateMachineEnterCallaback();
    static Callback& StateMachineExitCallaback();

    void OnStateEnter(anim::Animator& animator, const anim::StateInfo& state, int layerIndex) override;
    void OnStateExit(anim::Animator& animator, const anim::StateInfo& state, int layerIndex) override;
};

}  // namespace wick::game
