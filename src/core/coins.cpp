/*
 * Does coin arithmetic in 64 bits and clamps the result to what a balance can hold, and words the
 * complaint about an amount that is out of bounds.
 */
#include "core/coins.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace wick::game {
namespace {

// Callers widen one operand first, so the clamp sees the true result: 5 - 8 arrives as -3 and
// becomes 0.
int Saturated(int64_t balance) {
    return static_cast<int>(std::clamp<int64_t>(balance, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int CoinsAfterEarning(int balance, int coins) {
    return Saturated(int64_t{balance} + coins);
}

int CoinsAfterSpending(int balance, int coins) {
    return Saturated(int64_t{balance} - coins);
}

int CoinsTimes(int count, int coinsEach) {
    return Saturated(int64_t{count} * coinsEach);
}

std::string CoinAmountProblem(int64_t amount, std::string_view what) {
    if (amount >= 0 && amount <= kMostCoinsAtOnce) return "";
    return fmt::format("{} is {} coins, outside 0 to {}", what, amount, kMostCoinsAtOnce);
}

}  // namespace wick::game
