#pragma once

#include <vector>

#include "core/data_file.h"
#include "core/game_enums.h"

namespace wick::game {

// A catch is dropped with the chance 3 * 1.2^(m_Const1 * (chances since the last drop - m_Const2)), plus m_Const3
// once m_MaxCatches have been held in the innings.
struct CatchDropInfo {
    float m_Const1 = 0;
    float m_Const2 = 0;
    float m_Const3 = 0;
    int m_MaxCatches = 0;
    RECORD_FIELDS(m_Const1, m_Const2, m_Const3, m_MaxCatches)
};

struct FielderAIInfo {
    eDifficulty m_Difficulty = eDifficulty::EASY;
    bool m_IsPlayerBatting = false;
    CatchDropInfo m_CatchDropInfo;
    float m_RunSpeedMultiplier = 0;
    float m_ActivationTimeDelay = 0;  // seconds from being sent for the ball to running
    RECORD_FIELDS(m_Difficulty, m_IsPlayerBatting, m_CatchDropInfo, m_RunSpeedMultiplier, m_ActivationTimeDelay)
};

struct FielderAIDataWrapper {
    std::vector<FielderAIInfo> m_FielderAIDataList;
    RECORD_FIELDS(m_FielderAIDataList)
};

struct FielderAIData : DataFile<FielderAIDataWrapper> {
    FielderAIData() : DataFile("FielderAIData.txt") {}

    const FielderAIInfo* GetFielderAIInfo(eDifficulty difficulty, bool isPlayerBatting) const;
};

}  // namespace wick::game
