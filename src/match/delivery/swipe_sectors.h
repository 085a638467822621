#pragma once

#include "match/delivery/batsman_states.h"

// The circle of swipe directions is cut into twelve sectors, each a shot. Angles are in degrees, anticlockwise from
// the screen's right.
namespace wick::game {

inline constexpr float shotAngleConstant = 30;  // the width of a sector

// Brings an angle that is at most a turn out of range into 0 to 360, and keeps both ends.
float ClampAngle(float angle);

BATSMAN_STATES ShotOfSector(float angle, bool leftHanded);
// Where a shot's sector begins, for a batsman who names the shot and gives no direction.
float SectorStartOf(BATSMAN_STATES shot);

}  // namespace wick::game
