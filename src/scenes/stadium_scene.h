#pragma once

#include <array>
#include <string_view>

#include "engine/scene/node.h"

namespace wick::game {

/// What the game adds to a ground's baked meshes.
struct GroundLook {
    std::string_view name;  // of its scene, and of its plan in art/grounds
    Color seats;
    Color air;     // tints the horizon, and so the haze
    float haze;    // per unit of distance
    float clouds;  // their opacity
};

/// In the order of eStadium.
inline constexpr std::array<GroundLook, 7> kGrounds = {{
    {"Delhi", Color::Hex(0xb8402f), {1.08f, 1.0f, 0.88f}, 0.0016f, 0.45f},
    {"Rajkot", Color::Hex(0xe08a2c), {1.05f, 1.01f, 0.95f}, 0.0010f, 0.6f},
    {"Mohali", Color::Hex(0x2a9468), {0.96f, 1.0f, 1.02f}, 0.0009f, 0.85f},
    {"Mumbai", Color::Hex(0x2463c0), {1.02f, 1.0f, 0.98f}, 0.0015f, 0.9f},
    {"London", Color::Hex(0xe4e4de), {1.02f, 1.0f, 0.98f}, 0.0013f, 1.0f},
    {"Melbourne", Color::Hex(0x3a5a8a), {0.95f, 0.99f, 1.03f}, 0.0010f, 0.9f},
    {"Dubai", Color::Hex(0x7a44b0), {1.12f, 1.02f, 0.88f}, 0.0014f, 0.2f},
}};

/// Registers a scene for each ground, which adds "InGame" to itself.
void RegisterStadiumScenes();

/// The ground as it is seen, under its sky and lit for the hour, with a crowd in the colours of the two sides.
void BuildGround(Node& root, const GroundLook& look, Color homeSide, Color awaySide);

/// The sky, the sun and the time of day that drives them. `floodlights` is shown at night.
void BuildLighting(Node& root, const GroundLook& look, Node& floodlights);

}  // namespace wick::game
