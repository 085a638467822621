#pragma once

#include "engine/base/named_enum.h"

namespace wick::game {

// The numbers select the signal in the umpire's animator. NODDING is "not out".
NAMED_ENUM(UMPIRE_DECISION, IDLE, SIX, OUT, NO_BALL, WIDE, BYE, FOUR, NODDING, LEG_BYE, THIRD_UMPIRE, POWER_PLAY,
           FREE_HIT);

}  // namespace wick::game
