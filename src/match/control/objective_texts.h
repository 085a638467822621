#pragma once

#include <string>
#include <vector>

namespace wick::game {

inline constexpr int kChallengesPerCategory = 5;

struct ChallengeProgress {
    int fours = 0;
    int sixes = 0;
    int hatTricksOfFours = 0;
    int hatTricksOfSixes = 0;
    int partnership = 0;
};

// One line for each challenge, category by category.
std::vector<std::string> DescribeObjectives(const ChallengeProgress& progress);

}  // namespace wick::game
