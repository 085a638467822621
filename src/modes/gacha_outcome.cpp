/*
 * Turns two dice rolls into a prize and a ball count into the coins a run pays, using fixed tables
 * and no state.
 */
#include "modes/gacha_outcome.h"

namespace wick::game {
namespace {

constexpr int kJackpot = 6;
constexpr int kHighestPowerUpRoll = 97;
constexpr GachaOutcome kPowerUp{.isPowerUp = true};

constexpr struct {
    int upTo;
    GachaOutcome outcome;
} kBySecondRoll[] = {
    {5, {.runsIndex = kJackpot}},
    {30, {.runsIndex = 0, .name = "0Run"}},
    {45, {.runsIndex = 1, .name = "1Run"}},
    {60, {.runsIndex = 2, .name = "2Runs"}},
    {70, {.runsIndex = 3, .name = "3Runs"}},
    {75, {.runsIndex = 4, .name = "Four Runs"}},
    {95, kPowerUp},
};

}  // namespace

GachaOutcome RollGacha(int first, int second, int coinsPercent) {
    // With coinsPercent at 90, first rolls of 91 and up land here; a second roll of 98 or 99 then
    // takes the jackpot.
    if (first > coinsPercent) return second <= kHighestPowerUpRoll ? kPowerUp : GachaOutcome{.runsIndex = kJackpot};
    // The first limit reached wins, so the rows must stay in rising order: 5 is the jackpot, 6
    // gives "0Run", and 96 falls through.
    for (const auto& [upTo, outcome] : kBySecondRoll) {
        if (second <= upTo) return outcome;
    }
    return {.runsIndex = 5, .name = "Six Runs"};
}

int CoinsPerRun(int balls) {
    switch (balls) {
        case 1:
        case 5:
        case 12:
        case 20: return 100;
        case 28:
        case 36: return 150;
        case 50: return 200;
        default: return 0;
    }
}

}  // namespace wick::game
