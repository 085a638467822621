/*
 * Goes through the rewards in order and reports the first whose amount is out of range, counting
 * days from 1 in the text.
 */
#include "core/daily_bonus_data.h"

#include <fmt/format.h>

#include "core/coins.h"

namespace wick::game {

std::string DailyBonusSaveData::Problem() const {
    for (std::size_t day = 0; day < DailyRewards.size(); ++day) {
        const std::string name = fmt::format("the reward of day {}", day + 1);
        if (std::string problem = CoinAmountProblem(DailyRewards[day].RewardAmount, name); !problem.empty())
            return problem;
    }
    return "";
}

}  // namespace wick::game
