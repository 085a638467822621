#include "match/fielding/fielder_state_data.h"

#include <utility>

#include "core/find_first.h"
#include "core/sync_manager.h"

namespace wick::game {

void FielderStateDataCollection::ReadDataFromPlugin() {
    auto read = SyncManager::ReadDataFromPlugin<FielderStateDataCollection>("FielderStateData.txt");
    if (read && !read->m_FielderDataList.empty()) *this = std::move(*read);
}

const FielderStateData* FielderStateDataCollection::GetStateDataByName(std::string_view stateName) const {
    return FindFirst(
        m_FielderDataList, [](const FielderStateData& row) { return NameOf(row.m_State); }, stateName);
}

}  // namespace wick::game
