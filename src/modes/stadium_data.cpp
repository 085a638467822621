/*
 * Answers questions about the stadium data: which ground or price matches, whether a ground can be
 * played, and whether the data is usable.
 */
#include "modes/stadium_data.h"

#include "core/coins.h"
#include "core/find_first.h"
#include "core/game_manager.h"

namespace wick::game {

const PurchaseInfo* StadiumInfo::GetPurchaseInfo(ePurchaseType type) const {
    return FindFirst(m_UnlockType, &PurchaseInfo::m_PurchaseType, type);
}

bool StadiumInfo::IsAvailable() const {
    // Any count but zero will do, so the -1 of a permanent unlock passes too. A ground without
    // unlock entries needs no count.
    return m_UnlockType.empty() || GameManager::SharedInstance()->GetStadiumUseCount(m_Stadium) != 0;
}

const StadiumInfo* StadiumSaveData::Find(eStadium stadium) const {
    return FindFirst(StadiumCollection, &StadiumInfo::m_Stadium, stadium);
}

std::string StadiumSaveData::Problem() const {
    if (StadiumCollection.empty()) return "it lists no ground";
    for (const StadiumInfo& ground : StadiumCollection) {
        for (const PurchaseInfo& unlock : ground.m_UnlockType) {
            const std::string name = fmt::format("the {} price of {}", unlock.m_PurchaseType, ground.m_Stadium);
            // An empty string means the price is fine. The first problem found ends the search,
            // and advert costs are checked as well as coin prices.
            if (std::string problem = CoinAmountProblem(unlock.m_Cost, name); !problem.empty()) return problem;
        }
    }
    return "";
}

}  // namespace wick::game
