#pragma once

#include "menus/state_behaviour.h"

namespace wick::game {

/// Large banners for the umpire's calls, each the node of one tween of the list. No layout carries it at present: the
/// HUD's decision text does its job.
class BoundaryUIEffects : public Component, public ITransitionAnimation {
public:
    void StartAnimation();
    /// For the completion of the banners' entry.
    void OnAnimantionComplete() { ui::RestartById(m_AnimationList, "BoundaryVFXOUT"); }
};

/// For a clip event that should do what Next does on the batsman-out screen.
struct Events : Component {
    void Event();
};

}  // namespace wick::game
