/*
 * Maps swipe angles to shots and back, with the enum's integer value serving as the sector number
 * in both directions.
 */
#include "match/delivery/swipe_sectors.h"

#include <algorithm>

namespace wick::game {
namespace {

using enum BATSMAN_STATES;

// The shots that go where another goes.
BATSMAN_STATES SectorOwner(BATSMAN_STATES shot) {
    switch (shot) {
        case HOOK_BOUNCE: return HOOK;
        case PULL_BOUNCE: return PULL;
        case BYE_AREA:
        case LEG_GLANCE_BOUNCE: return LEG_GLANCE;
        case SQUARE_CUT_BOUNCE: return SQUARE_CUT;
        case LATE_CUT_BOUNCE:
        case UPPER_CUT: return LATE_CUT;
        default: return shot;
    }
}

}  // namespace

float ClampAngle(float angle) {
    if (angle < 0) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, 0.0f, 360.0f);
}

BATSMAN_STATES ShotOfSector(float angle, bool leftHanded) {
    // For a left-hander the sectors run the other way round: at 10 degrees, 11 - 190 / 30 is 4.67,
    // which truncates to 4.
    const float sector = leftHanded ? 11 - ClampAngle(angle + 180) / shotAngleConstant : angle / shotAngleConstant;
    // A left-hander's 180 degrees becomes 360, and 11 - 12 gives -1, hence the floor.
    return static_cast<BATSMAN_STATES>(std::max(static_cast<int>(sector), 0));
}

float SectorStartOf(BATSMAN_STATES shot) {
    return static_cast<float>(ToInt(SectorOwner(shot))) * shotAngleConstant;
}

}  // namespace wick::game
