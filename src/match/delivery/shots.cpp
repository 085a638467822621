/*
 * Keeps the repertoire as one constant table, searched by state, and a second table that exchanges
 * some shots for others when the ball is short. The replacements are themselves states of the
 * first table, so FindShot knows them too.
 */
#include "match/delivery/shots.h"

#include <algorithm>

namespace wick::game {
namespace {

using enum BATSMAN_STATES;
using enum LAFT_POWER;

// Each state has one row, but rows may share a clip and differ in loft, as COVER_DRIVE and
// FRONTFOOT_COVER_DRIVE do.
constexpr Shot kShots[] = {
    {HOOK, 1, "Batsman@Hook", HIGH},
    {LEG_GLANCE, 5, "Batsman@LegGlance", LOW},
    {BYE_AREA, 14, "Batsman@SweepShot", LOW, true},
    {SCOOP, 9, "Batsman@Scoop", HIGH},
    {LATE_CUT, 4, "Batsman@LateCut", LOW},
    {SQUARE_CUT, 11, "Batsman@SquareCut", LOW},
    {FRONTFOOT_COVER_DRIVE, 2, "Batsman@CoverDrive", HIGH},
    {COVER_DRIVE, 2, "Batsman@CoverDrive", MEDIUM},
    {FRONTFOOT_OFF_DRIVE, 6, "Batsman@OffDrive", HIGH},
    {OFF_DRIVE, 6, "Batsman@OffDrive", LOW},
    {STRAIGHT_DRIVE, 13, "Batsman@StraightDrive", HIGH},
    {ON_DRIVE, 7, "Batsman@OnDrive", MEDIUM},
    {BIG_SHOT, 3, "Batsman@PelkinHelicopter", HIGH, true},
    {PULL, 8, "Batsman@Pull", HIGH},
    {HOOK_BOUNCE, 1, "Batsman@Hook", HIGH},
    {PULL_BOUNCE, 8, "Batsman@Pull", HIGH, true},
    {LEG_GLANCE_BOUNCE, 5, "Batsman@LegGlance", HIGH},
    {SQUARE_CUT_BOUNCE, 11, "Batsman@SquareCut", HIGH},
    {LATE_CUT_BOUNCE, 4, "Batsman@LateCut", HIGH},
    {UPPER_CUT, 15, "Batsman@UpperCut", HIGH},
};

constexpr struct {
    BATSMAN_STATES shot;
    BALL_LENGTH_TYPES fromLength;
    BATSMAN_STATES becomes;
} kShortBallShots[] = {
    {HOOK, BALL_LENGTH_TYPES::BOUNCER, HOOK_BOUNCE},
    {LEG_GLANCE, BALL_LENGTH_TYPES::BOUNCER, LEG_GLANCE_BOUNCE},
    {LATE_CUT, BALL_LENGTH_TYPES::SHORT_PITCHED, UPPER_CUT},
    {SQUARE_CUT, BALL_LENGTH_TYPES::SHORT_PITCHED, SQUARE_CUT_BOUNCE},
    {PULL, BALL_LENGTH_TYPES::SHORT_PITCHED, PULL_BOUNCE},
};

}  // namespace

std::span<const Shot> AllShots() {
    return kShots;
}

const Shot* FindShot(BATSMAN_STATES state) {
    const auto* found =
        std::find_if(std::begin(kShots), std::end(kShots), [&](const Shot& shot) { return shot.state == state; });
    // Points into the constant table, so the caller does not own it.
    return found == std::end(kShots) ? nullptr : found;
}

BATSMAN_STATES ShotAgainstLength(BATSMAN_STATES shot, BALL_LENGTH_TYPES length) {
    // Relies on the lengths being numbered upward to the bouncer. PULL changes from SHORT_PITCHED
    // on, so a bouncer makes it PULL_BOUNCE as well, while HOOK stays HOOK until the ball is a
    // bouncer.
    for (const auto& row : kShortBallShots) {
        if (row.shot == shot && length >= row.fromLength) return row.becomes;
    }
    return shot;
}

}  // namespace wick::game
