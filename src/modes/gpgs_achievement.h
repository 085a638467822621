#pragma once

#include <array>

#include "modes/achievement.h"

namespace wick::game {

// The achievements as the games service knows them, in the order of ACHIEVEMENTS.
struct GPGSAchievement {
    const char* id;
    const char* title;
    const char* feat;

    static const std::array<GPGSAchievement, ToInt(ACHIEVEMENTS::NONE)> AchievementArray;
};

}  // namespace wick::game
