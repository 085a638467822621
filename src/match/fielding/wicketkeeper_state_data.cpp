#include "match/fielding/wicketkeeper_state_data.h"

#include "core/sync_manager.h"

namespace wick::game {

void WicketkeeperStateDataCollection::ReadDataFromPlugin() {
    auto file = SyncManager::ReadDataFromPlugin<WicketkeeperStateDataCollection>("WicketkeeperStateData.txt");
    if (file && !file->m_WicketkeeperDataList.empty()) *this = std::move(*file);
}

const WicketkeeperStateData* WicketkeeperStateDataCollection::GetStateDataByName(std::string_view stateName) const {
    for (const WicketkeeperStateData& row : m_WicketkeeperDataList) {
        if (NameOf(row.m_State) == stateName) return &row;
    }
    return nullptr;
}

}  // namespace wick::game
