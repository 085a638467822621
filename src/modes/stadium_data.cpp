#include "modes/stadium_data.h"

#include "core/find_first.h"
#include "core/game_manager.h"

namespace wick::game {

const PurchaseInfo* StadiumInfo::GetPurchaseInfo(ePurchaseType type) const {
    return FindFirst(m_UnlockType, &PurchaseInfo::m_PurchaseType, type);
}

bool StadiumInfo::IsAvailable() const {
    return m_UnlockType.empty() || GameManager::SharedInstance()->GetStadiumUseCount(m_Stadium) != 0;
}

const StadiumInfo* StadiumSaveData::Find(eStadium stadium) const {
    return FindFirst(StadiumCollection, &StadiumInfo::m_Stadium, stadium);
}

std::string StadiumSaveData::Problem() const {
    return StadiumCollection.empty() ? "it lists no ground" : "";
}

}  // namespace wick::game
