#pragma once

#include <string>

#include "engine/engine.h"

namespace wick::game {

// Along the bottom edge, unless adverts have been removed. True when one was asked for.
bool LoadBanner(const std::string& placement);
void DestroyBanner();

// The national sides play by day and the city sides by night.
void ShowBackdropOfPool(Node& day, Node& night);

// The balance less a held entry fee, as a wallet shows it.
std::string WalletText();

// Whether the balance covers the price. When it does not, this says so and offers the store.
bool CanPayOrOfferCoins(int price);

}  // namespace wick::game
