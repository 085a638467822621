/*
 * Describes one reward by type and amount, with both fields listed in RECORD_FIELDS.
 */
#pragma once

#include "engine/base/named_enum.h"
#include "engine/base/record.h"

namespace wick::game {

NAMED_ENUM(eRewardType, COINS);

struct RewardInfo {
    eRewardType RewardType = eRewardType::COINS;
    int RewardAmount = 0;
    RECORD_FIELDS(RewardType, RewardAmount)
};

}  // namespace wick::game
