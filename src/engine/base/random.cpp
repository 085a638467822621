/*
 * Produces repeatable random numbers by stepping a 64-bit state and scrambling it, then shapes
 * them into ranges and a normal spread. Two independent streams live in one per-run object.
 * Seeding replaces both, so the same seed and the same draws give the same numbers.
 */
#include "engine/base/random.h"

#include "engine/base/maths.h"
#include "engine/base/per_run.h"

namespace wick {
namespace {

struct Sources {
    RandomSource game, cosmetic;
};

}  // namespace

// A Weyl sequence through a 64-bit mixing function.
uint64_t RandomSource::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int begin, int end) {
    const int64_t span = int64_t{end} - begin;
    if (span == 0) return begin;
    // The absolute span lets crossed bounds count down from `begin`: Range(5, 2) has a span of -3
    // and gives 5, 4 or 3.
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? begin + offset : begin - offset);
}

float RandomSource::Range(float low, float high) {
    constexpr float kLargestDraw = 0xffffff;
    // The top 24 bits fit a float exactly, so the largest draw divides to exactly 1.
    return LerpUnclamped(low, high, static_cast<float>(Next() >> 40) / kLargestDraw);
}

float RandomSource::Normal(float mean, float deviation) {
    // The floor keeps a draw of 0 from reaching the logarithm, which would be infinite.
    const float radius = std::sqrt(-2 * std::log(std::max(Value(), 1e-9f)));
    return mean + deviation * radius * std::cos(2 * kPi * Value());
}

void Random::Seed(uint64_t seed) {
    RandomSource seeds(seed);
    Game() = RandomSource(seeds.Next());
    Cosmetic() = RandomSource(seeds.Next());
}

RandomSource& Random::Game() {
    return PerRun<Sources>().game;
}

RandomSource& Random::Cosmetic() {
    return PerRun<Sources>().cosmetic;
}

}  // namespace wick
