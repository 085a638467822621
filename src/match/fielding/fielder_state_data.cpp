/*
 * Fills the table of fielder clip rows from a plugin text file and finds a row in it by the name
 * of its state.
 */
#include "match/fielding/fielder_state_data.h"

#include "core/sync_manager.h"

namespace wick::game {

void FielderStateDataCollection::ReadDataFromPlugin() {
    SyncManager::ReplaceRowsFromPlugin(*this, &FielderStateDataCollection::m_FielderDataList, "FielderStateData.txt");
}

const FielderStateData* FielderStateDataCollection::GetStateDataByName(std::string_view stateName) const {
    return FindRowOfState(m_FielderDataList, stateName);
}

}  // namespace wick::game
