/*
 * Fills the list of the keeper's state rows from "WicketkeeperStateData.txt" and looks a row up by
 * its state's name, so a lookup sees only what the last read left there.
 */
#include "match/fielding/wicketkeeper_state_data.h"

#include "core/sync_manager.h"

namespace wick::game {

void WicketkeeperStateDataCollection::ReadDataFromPlugin() {
    SyncManager::ReplaceRowsFromPlugin(*this, &WicketkeeperStateDataCollection::m_WicketkeeperDataList,
                                       "WicketkeeperStateData.txt");
}

const WicketkeeperStateData* WicketkeeperStateDataCollection::GetStateDataByName(std::string_view stateName) const {
    return FindRowOfState(m_WicketkeeperDataList, stateName);
}

}  // namespace wick::game
