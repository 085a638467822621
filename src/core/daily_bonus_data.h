/*
 * Holds the table of daily rewards, one row a day, and checks it.
 */
#pragma once

#include <string>
#include <vector>

#include "core/data_file.h"
#include "core/reward_info.h"

namespace wick::game {

// Days are counted from 0 to 6. The table may hold fewer rows, so look a row up with RowAt.
inline constexpr int kBonusDays = 7;

struct DailyBonusSaveData {
    std::vector<RewardInfo> DailyRewards;
    RECORD_FIELDS(DailyRewards)

    // Which day's reward is damaged, or "".
    std::string Problem() const;
};

struct DailyBonusData : DataFile<DailyBonusSaveData> {
    DailyBonusData() : DataFile("DailyBonusData.txt") {}
};

}  // namespace wick::game
