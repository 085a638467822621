#pragma once

#include "engine/base/named_enum.h"

namespace wick::game {

// The calls of a match. The banner pictures of IMAGE_TYPE follow this order as far as EFFECT_WIDE.
NAMED_ENUM(EFFECTS, EFFECT_1_RUN, EFFECT_2_RUNS, EFFECT_3_RUNS, EFFECT_4_RUNS, EFFECT_6_RUNS, EFFECT_50_RUNS,
           EFFECT_100_RUNS, EFFECT_FREE_HITS, EFFECT_NO_BALL, EFFECT_NOT_OUT, EFFECT_OUT, EFFECT_POWER_PLAY,
           EFFECT_RUN_OUT, EFFECT_WIDE, MAIN_MENU_CHARACTER, DUCK_ANIMATION, EFFECT_BYE, EFFECT_LEG_BYE, NONE);

}  // namespace wick::game
