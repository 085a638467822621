#pragma once

#include "menus/state_behaviour.h"

namespace wick::game {

/// Slides the boosters in while a delivery is being prepared, and out at all other times.
class AnimatePowerUpPanel : public Component, public ITransitionAnimation {
private:
    void OnUpdate() override;

    // That slide has been started and not yet undone.
    bool OnceToShow = false, OnceToHide = false;
};

}  // namespace wick::game
