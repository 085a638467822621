#pragma once

#include "engine/base/named_enum.h"

namespace wick::game {

// The legality of one delivery. Saved matches hold these numbers.
NAMED_ENUM(BALL_TYPE, GOOD_BALL, NO_BALL, WIDE_BALL);

inline constexpr int kBallsPerOver = 6;
inline constexpr int kWicketsPerInnings = 10;

}  // namespace wick::game
