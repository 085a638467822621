#pragma once

#include <string>
#include <vector>

#include "core/data_file.h"
#include "core/game_enums.h"

namespace wick::game {

NAMED_ENUM(ePurchaseType, COINS = 0, AD = 6);

struct PurchaseInfo {
    ePurchaseType m_PurchaseType = ePurchaseType::COINS;
    int m_Cost = 0;      // coins, or adverts to watch
    int m_Quantity = 0;  // matches granted; -1 is for good
    RECORD_FIELDS(m_PurchaseType, m_Cost, m_Quantity)
};

struct StadiumInfo {
    eStadium m_Stadium = eStadium::DELHI;
    std::string m_CityName;
    std::string m_CountryName;
    int m_Capacity = 0;
    int m_IntroCamCount = 0;
    std::vector<PurchaseInfo> m_UnlockType;  // empty: always playable
    RECORD_FIELDS(m_Stadium, m_CityName, m_CountryName, m_Capacity, m_IntroCamCount, m_UnlockType)

    const PurchaseInfo* GetPurchaseInfo(ePurchaseType type) const;
    bool IsAvailable() const;
};

struct StadiumSaveData {
    std::vector<StadiumInfo> StadiumCollection;
    RECORD_FIELDS(StadiumCollection)

    const StadiumInfo* Find(eStadium stadium) const;
    // Why no ground could be chosen from this data, or which price is damaged; "" when neither.
    std::string Problem() const;
};

struct StadiumData : DataFile<StadiumSaveData> {
    StadiumData() : DataFile("StadiumData.txt") {}
};

}  // namespace wick::game
