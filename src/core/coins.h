#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wick::game {

// The most coins that one fee, price or reward from outside the game may be: a remote variable or a downloaded data
// file. The packed data's largest is 6,000 and a match pays a few hundred, so an amount past a million can only be
// damaged data; the bound also keeps any one credit far from the balance's limit.
inline constexpr int kMostCoinsAtOnce = 1'000'000;

// The balance after earning or spending coins. It saturates at 0 and at the largest int, and never wraps.
int CoinsAfterEarning(int balance, int coins);
int CoinsAfterSpending(int balance, int coins);
// `count` times `coinsEach`, saturated as the balance is.
int CoinsTimes(int count, int coinsEach);

// Why an amount read from outside the game cannot be paid or charged, or "" when it can: it is negative or past
// kMostCoinsAtOnce. `what` names it in the answer.
std::string CoinAmountProblem(int64_t amount, std::string_view what);

}  // namespace wick::game
