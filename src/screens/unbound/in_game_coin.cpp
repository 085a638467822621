/*
 * Splits the coin total into decimal digits and repeatedly puts the matching digit texture on each
 * board.
 */
#include "screens/unbound/in_game_coin.h"

#include "core/game_manager.h"
#include "match/roles.h"

namespace wick::game {

std::array<int, InGameCoin::kDigits> InGameCoin::DigitsOf(int coins) {
    std::array<int, kDigits> digits{};
    // Takes the units first, so 1203 gives 3, 0, 2, 1, 0, 0, 0; places that are not reached keep
    // their zero.
    for (int i = 0; i < kDigits && coins > 0; ++i, coins /= 10) digits[i] = coins % 10;
    return digits;
}

void InGameCoin::OnFirstFrame() {
    CallEvery(0.2f, 1.5f, "UpdateTotalCoinsTexture", [this] { UpdateTotalCoinsTexture(); });
}

void InGameCoin::UpdateTotalCoinsTexture() {
    NumOfCoins = DigitsOf(TheGame().GetCurrentCoins());
    for (int i = 0; i < kDigits; ++i) NumFonts[i]->OwnMaterial(0).mainTexture = numbers[NumOfCoins[i]];
}

}  // namespace wick::game
