/*
 * Keeps two stored numbers for each stadium, under keys made from its name: adverts still to watch
 * and uses left. Each advert lowers the first, and the one that brings it to zero refills it and
 * grants the uses.
 */
#include <fmt/format.h>

#include <limits>

#include "core/game_manager.h"
#include "core/stored_numbers.h"
#include "modes/stadium_data.h"

namespace wick::game {
namespace {

constexpr char StadiumAdRemainingSufix[] = "AdsRemaining";
constexpr char StadiumKeyUnlockedSufix[] = "KeyUnlocked";

std::string AdsRemainingKey(eStadium stadium) {
    return fmt::format("{}_{}", NameOf(stadium), StadiumAdRemainingSufix);
}

std::string UseCountKey(eStadium stadium) {
    return fmt::format("{}_{}", NameOf(stadium), StadiumKeyUnlockedSufix);
}

}  // namespace

int GameManager::GetStadiumAdWatchCountRemaining(const StadiumInfo& info) const {
    const PurchaseInfo* adverts = info.GetPurchaseInfo(ePurchaseType::AD);
    // A stadium with no advert offer, or with a negative cost, counts as 0. A missing key reads as
    // the full cost, and a stored 5 reads as 3 once the cost is 3.
    const int full = adverts ? std::max(adverts->m_Cost, 0) : 0;
    return StoredNumber(AdsRemainingKey(info.m_Stadium), 0, full, full);
}

// True only for the advert that unlocks: with a cost of 3, the first two calls store 2 and 1, and
// the third stores 3 again and returns true.
bool GameManager::DecrementStadiumAdRemainingCount(const StadiumInfo& info) {
    const PurchaseInfo* adverts = info.GetPurchaseInfo(ePurchaseType::AD);
    if (!adverts || adverts->m_Cost <= 0) return false;

    const int remaining = GetStadiumAdWatchCountRemaining(info) - 1;
    const bool unlocked = remaining <= 0;
    // The next unlock starts from the full count.
    Prefs::SetInt(AdsRemainingKey(info.m_Stadium), unlocked ? adverts->m_Cost : remaining);
    if (unlocked) SetStadiumUseCount(info.m_Stadium, adverts->m_Quantity);
    return unlocked;
}

int GameManager::GetStadiumUseCount(eStadium stadium) const {
    return StoredNumber(UseCountKey(stadium), 0, std::numeric_limits<int>::max());
}

void GameManager::SetStadiumUseCount(eStadium stadium, int count) {
    Prefs::SetInt(UseCountKey(stadium), count);
}

void GameManager::DecrementStadiumUseCount(eStadium stadium) {
    // At zero nothing is written, so the count cannot go negative.
    if (const int count = GetStadiumUseCount(stadium); count > 0) SetStadiumUseCount(stadium, count - 1);
}

}  // namespace wick::game
