#include "match/fielding/fielder_state_data.h"

#include "core/find_first.h"
#include "core/sync_manager.h"

namespace wick::game {

void FielderStateDataCollection::ReadDataFromPlugin() {
    SyncManager::ReplaceRowsFromPlugin(*this, &FielderStateDataCollection::m_FielderDataList, "FielderStateData.txt");
}

const FielderStateData* FielderStateDataCollection::GetStateDataByName(std::string_view stateName) const {
    return FindFirst(
        m_FielderDataList, [](const FielderStateData& row) { return NameOf(row.m_State); }, stateName);
}

}  // namespace wick::game
