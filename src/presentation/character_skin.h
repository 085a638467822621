#pragma once

#include "engine/base/named_enum.h"

namespace wick::game {

// The squad data holds these numbers, and the names name the skin materials.
NAMED_ENUM(eCharacterSkin, ASIAN_01, ASIAN_02, ASIAN_03, ASIAN_04, ASIAN_05, BLACK_01, BLACK_02, BLACK_03, BLACK_04,
           BLACK_05, ENGLISH_01, ENGLISH_02, ENGLISH_03, ENGLISH_04, ENGLISH_05);

}  // namespace wick::game
