#pragma once

#include <optional>

#include "playtest/bot/hands.h"

namespace wick::playtest {

// Bowls by dragging the pitching cursor, stopping the pace bar and stopping the spin arrow.
class BowlingBot {
public:
    explicit BowlingBot(Hands& hands) : hands(hands) {}

    // Plays at least one frame.
    void Act();

private:
    void PlaceCursor();
    void StopPaceBar();

    Hands& hands;
};

}  // namespace wick::playtest
