#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/text.h"

// What the ground baker writes and the stadium scene loads.
namespace wick::ground {

/// The material slots of a ground's meshes.
enum Surface : unsigned {
    kCrowd,     // one frame of the crowd sheet; first, as that is the slot that its animation fills
    kPlain,     // vertex colours alone
    kGrass,     // grain that the vertex colours tint
    kPitch,     // the middle of the pitch's picture
    kWear,      // its ragged border, blended over the grass
    kPaint,     // creases and the fielding circle
    kLogo,      // painted on the outfield
    kBoards,    // sponsors
    kGlazing,   // hospitality boxes
    kFacade,    // a tile of four by four windows
    kFittings,  // lamps, scoreboard, clock
    kTrees,
    kGlow,     // around a floodlight, at night
    kWindows,  // lit windows, at night
    kSurfaceCount,
};

/// The texture of each surface; "{}" stands for the ground's name.
inline constexpr std::array<std::string_view, kSurfaceCount> kSurfaceTextures = {
    "Grounds/crowd",       "",
    "Grounds/grass",       "Grounds/pitch",
    "Grounds/pitch",       "",
    "Grounds/logo",        "Grounds/boards",
    "Grounds/glazing",     "Grounds/facade",
    "Grounds/{}/fittings", "Grounds/trees",
    "Grounds/glow",        "Grounds/windows",
};

inline std::string TexturePath(unsigned surface, std::string_view ground = {}) {
    return ReplaceAll(kSurfaceTextures[surface], "{}", ground);
}

/// The crowd sheet leaves three things black, to be coloured in play. This picture says how much of each a texel
/// shows: the shirts of one side in red, of the other in green, and empty seats in blue.
inline constexpr std::string_view kCrowdMask = "Grounds/crowd_mask";
inline constexpr int kCrowdFrames = 4;
inline constexpr std::string_view kClouds = "Grounds/clouds";

/// The grass texture averages this, so that its grain can brighten as well as darken.
inline constexpr float kGrassLevel = 0.6f;

/// The cheerleaders' two podiums stand square of the wicket, on the x axis.
inline constexpr float kPodiumDistance = 86.8f;
inline constexpr float kPodiumHeight = 1.3f;

/// All that stands around the field is cut into wedges, so that a camera draws only those it faces.
inline constexpr int kWedgeCount = 12;

/// `part` is "field", "land", "night", or "stands" or "crowd" followed by the number of a wedge.
inline std::string AssetPath(std::string_view ground, std::string_view part) {
    return "Grounds/" + std::string(ground) + "/" + std::string(part);
}

/// The picture on a ground's card in the menus.
inline std::string CardPath(std::string_view ground) {
    return "ui/grounds/" + ToUpper(ground);
}

}  // namespace wick::ground
