#pragma once

namespace wick::game {

// What the slot machine's two rolls, each from 1 to 99, come to.
struct GachaOutcome {
    bool isPowerUp = false;
    int runsIndex = 0;           // into the machine's run values
    const char* name = nullptr;  // null keeps the last outcome's
};

GachaOutcome RollGacha(int first, int second, int coinsPercent);

// The coins that one run is worth to a player holding that many balls; 0 for a count that no pack has.
int CoinsPerRun(int balls);

}  // namespace wick::game
