#pragma once

#include "menus/state_behaviour.h"

namespace wick::game {

/// The choice of batting, bowling or both, as a screen of its own. No button leads here: the quick-match set-up has
/// the same choice, and coming this way would skip its entry fee and rosters.
class PlayMode : public StateBehaviour, public ITransitionAnimation {
public:
    void OnBattingOnlyClick();
    void OnBowlingOnlyClick();
    void OnBatandBowlClick();
    /// Asks first when a use of the ground has already been spent.
    void BackButtonPressed();

private:
    void OnEnable() override;
};

void LayOutPlayMode(Node& root);

}  // namespace wick::game
