#pragma once

#include <optional>

#include "core/game_enums.h"

namespace wick::game {

struct Stroke {
    eDifficulty difficulty = eDifficulty::EASY;
    bool byPlayer = false;
    bool lofted = false;
    bool scooped = false;
    bool vampire = false;
    bool springBat = false;
};

struct PowerBand {
    float least;
    float most;
};

// The multiples of the shot's random base between which its power is drawn. None for an unknown difficulty.
std::optional<PowerBand> PowerBandOf(const Stroke& stroke);

}  // namespace wick::game
