#pragma once

#include <cstdint>
#include <iterator>

#include "vectors.h"

namespace wick::bake {

/// Repeatable chance: a bake gives the same art on every machine.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : seed_(seed) {}

    float Between(float low, float high);
    bool Chance(float probability) { return Between(0, 1) < probability; }
    int Below(std::size_t count) { return static_cast<int>(Between(0, static_cast<float>(count))); }
    const auto& Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    std::uint32_t seed_;
    int throws_ = 0;
};

/// Smooth noise from -1 to 1 with features one unit apart, which repeats every `period` units.
float Noise(vec2 point, glm::ivec2 period = glm::ivec2(4096), std::uint32_t seed = 0);
/// Octaves of `Noise`, each twice as fine as the last and `gain` times as strong.
float Turbulence(vec2 point, int octaves, float gain = 0.5f, glm::ivec2 period = glm::ivec2(4096));

}  // namespace wick::bake
