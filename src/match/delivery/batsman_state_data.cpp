#include "match/delivery/batsman_state_data.h"

#include <utility>

#include "core/find_first.h"
#include "core/sync_manager.h"

namespace wick::game {

void BatsmanStateDataCollection::ReadDataFromPlugin() {
    auto file = SyncManager::ReadDataFromPlugin<BatsmanStateDataCollection>("BatsmanStateData.txt");
    if (file && !file->m_BatsmanDataList.empty()) *this = std::move(*file);
}

const BatsmanStateData* BatsmanStateDataCollection::GetStateDataByName(std::string_view stateName) const {
    return FindFirst(
        m_BatsmanDataList, [](const BatsmanStateData& row) { return NameOf(row.m_State); }, stateName);
}

const BatsmanStateData* BatsmanStateDataCollection::Find(BATSMAN_STATES state) const {
    return FindFirst(m_BatsmanDataList, &BatsmanStateData::m_State, state);
}

}  // namespace wick::game
