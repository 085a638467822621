#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"

// A ground as its file in art/grounds describes it. Bearings are degrees clockwise from the batsman's end (+z),
// distances are from the middle of the pitch, and colours are "#rrggbb".
namespace wick::bake {

inline constexpr float kRopeRadius = 80;
inline constexpr float kBoardsRadius = 84;
inline constexpr float kTurfRadius = 86;
inline constexpr float kStandsRadius = 89;

struct TurfPlan {
    std::string color;
    float across = 0;  // contrast of the mown stripes that cross the line of the pitch
    float along = 0;   // and of those that follow it; both make a check
    float angle = 0;   // turns the stripes
    float width = 6;
    RECORD_FIELDS(color, across, along, angle, width)
};

NAMED_ENUM(RoofKind, Open, Flat, Tents, Wave);

struct StandPlan {
    float from = 0;
    float to = 0;
    std::vector<int> tiers;  // rows of seats in each
    RoofKind roof = RoofKind::Open;
    bool roofLights = false;
    RECORD_FIELDS(from, to, tiers, roof, roofLights)
};

struct TowersPlan {
    std::vector<float> bearings;
    float distance = 125;
    float height = 55;
    float width = 12;  // of the bank of lamps
    bool lattice = false;
    RECORD_FIELDS(bearings, distance, height, width, lattice)
};

NAMED_ENUM(LandmarkKind, Scoreboard, Pavilion, MediaPod, Tomb, Minaret, ClockTower, Needle);

struct LandmarkPlan {
    LandmarkKind kind = LandmarkKind::Scoreboard;
    float bearing = 0;
    float distance = 0;
    float height = 0;  // of the whole; for a scoreboard or a media pod, of its underside
    std::string color = "#ffffff";
    RECORD_FIELDS(kind, bearing, distance, height, color)
};

struct DistrictPlan {
    float from = 0;
    float to = 360;
    int count = 0;
    Vec2 distance;  // least and most
    Vec2 height;
    std::vector<std::string> colors;
    bool pitchedRoofs = false;
    RECORD_FIELDS(from, to, count, distance, height, colors, pitchedRoofs)
};

struct HillsPlan {
    float height = 0;
    std::string color = "#000000";
    bool snow = false;
    RECORD_FIELDS(height, color, snow)
};

struct GroundPlan {
    TurfPlan turf;
    std::string wall, trim, roof, land;
    std::vector<StandPlan> stands;
    TowersPlan towers;
    std::vector<LandmarkPlan> landmarks;
    std::vector<DistrictPlan> districts;
    HillsPlan hills;
    int trees = 0;
    int palms = 0;
    float cardBearing = 200;  // where its card is seen from
    std::string cardSky;
    std::string cardSeats;
    RECORD_FIELDS(turf, wall, trim, roof, land, stands, towers, landmarks, districts, hills, trees, palms, cardBearing,
                  cardSky, cardSeats)
};

}  // namespace wick::bake
