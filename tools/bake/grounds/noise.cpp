/*
 * Hashes whole numbers into repeatable fractions, which Dice draws in sequence, Noise blends
 * between the corners of a grid, and Turbulence layers.
 */
#include "noise.h"

#include <cmath>

namespace wick::bake {
namespace {

/// From 0 up to 1.
float Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t bits = x * 0x9E3779B1u + y * 0x85EBCA77u + seed * 0xC2B2AE3Du + 0x27D4EB2Fu;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39u;
    // Twenty bits are kept, which a float holds exactly, so the result can't round up to 1.
    return static_cast<float>((bits ^ (bits >> 15)) >> 12) / (1 << 20);
}

}  // namespace

float Dice::Between(float low, float high) {
    return low + (high - low) * Hash(throws_++, 0, seed_);
}

float Noise(vec2 point, glm::ivec2 period, std::uint32_t seed) {
    const vec2 floor = glm::floor(point);
    const vec2 blend = glm::smoothstep(vec2(0), vec2(1), point - floor);
    const auto corner = [&](int right, int up) {
        // The second remainder mends negative cells: with a period of 4, cell -1 gives -1, then 3.
        const glm::ivec2 cell = ((glm::ivec2(floor) + glm::ivec2(right, up)) % period + period) % period;
        return Hash(cell.x, cell.y, seed) * 2 - 1;
    };
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), blend.x), std::lerp(corner(0, 1), corner(1, 1), blend.x),
                     blend.y);
}

float Turbulence(vec2 point, int octaves, float gain, glm::ivec2 period) {
    float sum = 0;
    float strength = 1;
    float power = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int scale = 1 << octave;
        sum += strength * Noise(point * static_cast<float>(scale) + 0.37f * static_cast<float>(octave), period * scale,
                                octave + 1);
        power += strength * strength;
        strength *= gain;
    }
    // This evens out the strength over any number of octaves, but the sum can pass 1: two at a
    // gain of 0.5 reach at most 1.5 / sqrt(1.25) = 1.34.
    return sum / std::sqrt(power);
}

}  // namespace wick::bake
