#pragma once

#include <array>
#include <span>
#include <string_view>

namespace wick::game {

inline constexpr int kOutfielders = 9;  // the side less bowler and keeper

// Metres from the centre of the ground, for a right-hander: his leg side is +x, and he stands at z = 9 facing -z.
struct FieldSpot {
    float x;
    float z;
};

struct FieldSetting {
    std::string_view name;
    std::array<FieldSpot, kOutfielders> spots;
};

// In the order in which the HUD's arrows step through them.
std::span<const FieldSetting> FieldSettings();

}  // namespace wick::game
