#pragma once

#include <span>
#include <string_view>

#include "match/delivery/batsman_states.h"
#include "match/delivery/bowler_states.h"

namespace wick::game {

// One stroke of the batsman's repertoire.
struct Shot {
    BATSMAN_STATES state;
    int battingState;       // the animator's number for its clip
    std::string_view clip;  // the animator state that ends it has "_return" added
    LAFT_POWER loft;
    bool stepsToTheBall = false;  // the striker shuffles toward the ball's line while he waits
};

std::span<const Shot> AllShots();
// Null for a state that is not a shot.
const Shot* FindShot(BATSMAN_STATES state);

// Against a short ball the cross-bat shots are played higher.
BATSMAN_STATES ShotAgainstLength(BATSMAN_STATES shot, BALL_LENGTH_TYPES length);

}  // namespace wick::game
