#pragma once

#include <cstdint>
#include <iterator>

namespace wick {

/// A seedable stream of random numbers that is the same on every platform.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) : state(seed) {}

    uint64_t Next();
    /// Excludes `end`; gives `begin` when the two are equal. The bounds may be crossed.
    int Range(int begin, int end);
    /// Includes both ends.
    float Range(float low, float high);
    float Value() { return Range(0.0f, 1.0f); }
    float Normal(float mean, float deviation);
    /// Throws when there is nothing to pick.
    decltype(auto) Pick(auto& items) { return items.at(Range(0, static_cast<int>(std::size(items)))); }

private:
    uint64_t state;
};

/// The game's own luck. Whatever only changes the look or the sound draws from Cosmetic, so that a drawn and an
/// undrawn match play out alike.
struct Random {
    static void Seed(uint64_t seed);
    static RandomSource& Game();
    static RandomSource& Cosmetic();

    static int Range(int begin, int end) { return Game().Range(begin, end); }
    static float Range(float low, float high) { return Game().Range(low, high); }
    static float Value() { return Game().Value(); }
};

}  // namespace wick
