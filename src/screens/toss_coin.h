#pragma once

#include "engine/scene/component.h"

namespace wick::game {

/// Shows the coin only while it is in the air. It goes on the node that has the coin's clip player.
class Toss_Coin : public Component {
private:
    void OnFirstFrame() override { Show(false); }
    void OnUpdate() override;
    void Show(bool shown);
};

}  // namespace wick::game
