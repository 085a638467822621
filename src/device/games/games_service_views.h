#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace wick::device {

// Each lies over the game, and keeps its input from it, until the player goes back.
void OpenAchievementsView(const std::function<bool(const std::string& id)>& isUnlocked);
void OpenLeaderboardView(const std::string& player, std::int64_t careerRuns);

}  // namespace wick::device
