#include "match/delivery/batsman_state_data.h"

#include "core/find_first.h"
#include "core/sync_manager.h"

namespace wick::game {

void BatsmanStateDataCollection::ReadDataFromPlugin() {
    SyncManager::ReplaceRowsFromPlugin(*this, &BatsmanStateDataCollection::m_BatsmanDataList, "BatsmanStateData.txt");
}

const BatsmanStateData* BatsmanStateDataCollection::GetStateDataByName(std::string_view stateName) const {
    return FindFirst(
        m_BatsmanDataList, [](const BatsmanStateData& row) { return NameOf(row.m_State); }, stateName);
}

const BatsmanStateData* BatsmanStateDataCollection::Find(BATSMAN_STATES state) const {
    return FindFirst(m_BatsmanDataList, &BatsmanStateData::m_State, state);
}

}  // namespace wick::game
