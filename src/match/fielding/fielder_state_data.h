#pragma once

#include <string_view>
#include <vector>

#include "engine/base/record.h"
#include "match/fielding/clip_state_row.h"
#include "match/fielding/fielder_states.h"

namespace wick::game {

struct FielderStateData : ClipStateRow<FIELDER_STATES> {};

struct FielderStateDataCollection {
    std::vector<FielderStateData> m_FielderDataList;
    RECORD_FIELDS(m_FielderDataList)

    // Keeps the present rows when the file gives none.
    void ReadDataFromPlugin();
    const FielderStateData* GetStateDataByName(std::string_view stateName) const;
};

}  // namespace wick::game
