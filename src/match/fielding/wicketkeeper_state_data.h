#pragma once

#include <string_view>
#include <vector>

#include "engine/base/record.h"
#include "match/fielding/clip_state_row.h"
#include "match/fielding/wicket_keeper_states.h"

namespace wick::game {

struct WicketkeeperStateData : ClipStateRow<WICKET_KEEPER_STATES> {};

struct WicketkeeperStateDataCollection {
    std::vector<WicketkeeperStateData> m_WicketkeeperDataList;
    RECORD_FIELDS(m_WicketkeeperDataList)

    // Keeps the present rows when the file gives none: without its events no delivery would end.
    void ReadDataFromPlugin();
    const WicketkeeperStateData* GetStateDataByName(std::string_view stateName) const;
};

}  // namespace wick::game
