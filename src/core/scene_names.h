/*
 * Holds the scene names shared by the code that loads scenes and the code that checks the active
 * one; GroundIndex picks the stadium, so 3 gives Mumbai.
 */
#pragma once

#include <array>

#include "core/game_enums.h"

namespace wick::game {

namespace scene {

inline constexpr char kPermissions[] = "MarshMallow";
inline constexpr char kHome[] = "HomeScreen";
// OnCreate compares loaded scenes with the same text written out, so the two must change together.
inline constexpr char kMainMenu[] = "MainMenu";
inline constexpr char kMatch[] = "InGame";
// In the order of eStadium.
inline constexpr std::array<const char*, kStadiumCount> kStadiums = {"Delhi",  "Rajkot",    "Mohali", "Mumbai",
                                                                     "London", "Melbourne", "Dubai"};

}  // namespace scene

}  // namespace wick::game
