/*
 * Keeps the player's boosters as stored flags, sells them for coins and lists the owned ones for a
 * match. The flags last from one run to the next; the two lists are filled from them on the first
 * frame, and Grant adds to both flag and list afterwards.
 */
#include "modes/store.h"

#include <algorithm>

#include "core/game_manager.h"

namespace wick::game {

Ref<Store> Store::SharedInstance() {
    return FindShared<Store>();
}

// The name is also the key of the booster's stored flag, so renaming a product would lose the
// ownership saved under the old name.
const char* Store::NameOf(STORE booster) {
    return GameManager::StoreProducts.at(ToInt(booster));
}

int Store::PriceOf(STORE booster) {
    return GameManager::StoreCoinsDetails.at(ToInt(booster));
}

void Store::OnFirstFrame() {
    for (const STORE booster : AllValues<STORE>()) {
        if (isUnLock(booster)) Offer(booster);
    }
}

bool Store::isUnLock(STORE booster) const {
    return Prefs::GetInt(NameOf(booster)) == 1;
}

void Store::UnLock(STORE booster) {
    if (isUnLock(booster)) return;
    const auto game = GameManager::SharedInstance();
    const int spendable = game->GetCurrentCoinsWithPendingTransaction();
    if (spendable < PriceOf(booster)) {
        Log::Error(" Total Coins:{}Price:{}", spendable, PriceOf(booster));
        game->store_popup_insufficient_coins = true;
        return;
    }

    game->store_popup_success = true;
    Grant(booster);
    game->SubstractCoins(PriceOf(booster), IsBattingBooster(booster) ? "store_bat" : "store_bowl",
                         GameManager::GetItemName(booster));
}

void Store::Grant(STORE booster) {
    Prefs::SetInt(NameOf(booster), 1);
    Offer(booster);
}

// Clears the flag only. A booster that is already in an unlock list stays there until something
// else removes it.
void Store::Lock(STORE booster) {
    Prefs::SetInt(NameOf(booster), 0);
}

void Store::Offer(STORE booster) {
    if (booster == STORE::JUMP_TO_SEMIFINAL) return;
    auto& offered = IsBattingBooster(booster) ? StoreBattingUnLockList : StoreBowlingUnLockList;
    // A booster that is granted twice is still offered once.
    if (std::ranges::count(offered, booster) == 0) offered.push_back(booster);
}

}  // namespace wick::game
