#pragma once

#include "menus/state_behaviour.h"

namespace wick::game {

// Opens the games service's own views, or signs out of it.
class GPGSPanel : public StateBehaviour {
public:
    void OnAchievementBtnClick();
    void OnLeaderBoardBtnClick();
    void OnSignoutButtonClick();
    void OnGPGSBackButtonClick();
};

}  // namespace wick::game
