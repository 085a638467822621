/*
 * Finds the fielders' settings for a difficulty and for who is batting: both must match, the first
 * such row wins, and null means there is none.
 */
#include "core/fielder_ai_data.h"

namespace wick::game {

// The pointer leads into `data`, so do not keep it past a new read of the file.
const FielderAIInfo* FielderAIData::GetFielderAIInfo(eDifficulty difficulty, bool isPlayerBatting) const {
    for (const FielderAIInfo& row : data.m_FielderAIDataList) {
        if (row.m_Difficulty == difficulty && row.m_IsPlayerBatting == isPlayerBatting) return &row;
    }
    return nullptr;
}

}  // namespace wick::game
