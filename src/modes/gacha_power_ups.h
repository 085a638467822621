#pragma once

#include <string>
#include <vector>

#include "core/game_enums.h"
#include "engine/engine.h"

namespace wick::game {

// Remembers which boosters came from the prize wheel and are still held, so that it never pays one twice. A power-up
// id counts the six boosters that can be won, leaving out the walkover.
class GachaPowerUps : public Component {
public:
    static constexpr int kCount = 6;

    int UsedPower = -1;  // set before RemovePowerUps

    static Ref<GachaPowerUps> Instance();
    static STORE BoosterOf(int powerUp);
    static int PowerUpOf(STORE booster);

    // Draws a power-up that is not held and holds it; -1 when all are held.
    int ChoosePowerUps();
    void RemovePowerUps();
};

}  // namespace wick::game
