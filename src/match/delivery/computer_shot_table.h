#pragma once

#include <optional>

#include "match/delivery/batsman_states.h"
#include "match/delivery/bowler_states.h"

namespace wick::game {

// What the computer plays to one kind of ball.
struct ShotChoice {
    BATSMAN_STATES shot;
    BATSMAN_STATES otherwise = shot;
    int chance = 100;         // of `shot`, in a hundred
    bool placesBall = false;  // the ball is moved onto the bat at the hit; else it is struck where it stopped
};

// The choice of a right-hander; for a left-hander, negate `spin` and `cursorX`. None for a spin outside -2..2.
std::optional<ShotChoice> ComputerShotFor(BALL_LENGTH_TYPES length, int spin, float cursorX);

}  // namespace wick::game
