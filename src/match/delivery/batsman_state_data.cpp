/*
 * Loads the striker's clip table and finds its rows by state name or by state. The pointers
 * returned belong to the table, so none should be kept across a reload.
 */
#include "match/delivery/batsman_state_data.h"

#include "core/find_first.h"
#include "core/sync_manager.h"
#include "match/fielding/clip_state_row.h"

namespace wick::game {

void BatsmanStateDataCollection::ReadDataFromPlugin() {
    SyncManager::ReplaceRowsFromPlugin(*this, &BatsmanStateDataCollection::m_BatsmanDataList, "BatsmanStateData.txt");
}

const BatsmanStateData* BatsmanStateDataCollection::GetStateDataByName(std::string_view stateName) const {
    return FindRowOfState(m_BatsmanDataList, stateName);
}

const BatsmanStateData* BatsmanStateDataCollection::Find(BATSMAN_STATES state) const {
    return FindFirst(m_BatsmanDataList, &BatsmanStateData::m_State, state);
}

}  // namespace wick::game
