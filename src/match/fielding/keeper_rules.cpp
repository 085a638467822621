/*
 * Maps how far and how high a ball passes the keeper to a move and a dive, and maps his states
 * back to the dive and the clip number that go with them. The functions search two constant tables
 * or compare against limits, so no call depends on an earlier one. A dive's row links its stages:
 * whoever starts the entry state can find the rest again from the current state alone.
 */
#include "match/fielding/keeper_rules.h"

#include <algorithm>
#include <cmath>

namespace wick::game {
namespace {

using enum WICKET_KEEPER_STATES;

// Needs a row for every pair of side and height, since ChooseKeeperDive uses what it finds
// unchecked, and no state in two rows, since KeeperDiveOf returns the first match.
constexpr KeeperDive kDives[] = {
    {true, DiveHeight::Shoulder, DIVE_RIGHT_SHOULDER_ENTRY, DIVE_RIGHT_SHOULDER_FLY, DIVE_RIGHT_SHOULDER_FLY_DOWN,
     DIVE_RIGHT_SHOULDER_CATCH},
    {false, DiveHeight::Shoulder, DIVE_LEFT_SHOULDER_ENTRY, DIVE_LEFT_SHOULDER_FLY, DIVE_LEFT_SHOULDER_FLY_DOWN,
     DIVE_LEFT_SHOULDER_CATCH},
    {true, DiveHeight::Waist, DIVE_RIGHT_WAIST_ENTRY, DIVE_RIGHT_WAIST_FLY, DIVE_RIGHT_WAIST_FLY_DOWN,
     DIVE_RIGHT_WAIST_CATCH},
    {false, DiveHeight::Waist, DIVE_LEFT_WAIST_ENTRY, DIVE_LEFT_WAIST_FLY, DIVE_LEFT_WAIST_FLY_DOWN,
     DIVE_LEFT_WAIST_CATCH},
    {true, DiveHeight::Feet, DIVE_RIGHT_FEET_ENTRY, DIVE_RIGHT_FEET_FLY, DIVE_RIGHT_FEET_FLY_DOWN,
     DIVE_RIGHT_FEET_CATCH},
    {false, DiveHeight::Feet, DIVE_LEFT_FEET_ENTRY, DIVE_LEFT_FEET_FLY, DIVE_LEFT_FEET_FLY_DOWN, DIVE_LEFT_FEET_CATCH},
};

struct ClipNumber {
    WICKET_KEEPER_STATES state;
    int number;
};

// Every other state's clip has the state's own number. The clips under 0 are told apart by "IdleState".
constexpr ClipNumber kClipNumbers[] = {
    {CATCH_RIGHT, 4},       {CATCH_LEFT, 3},      {DIVE_RIGHT, 6},        {DIVE_LEFT, 5},       {STUMP_RIGHT, 10},
    {STUMP_LEFT, 9},        {PICK_THROWBALL, 11}, {GET_READY, 0},         {APPEAL, 2},          {SIT_TO_STAND, 0},
    {RUN_TOWARDS_STUMP, 1}, {CATCH_JUMP, 8},      {IDLE_STAND_ANIM_1, 0}, {GET_READY_THROW, 0},
};

}  // namespace

const KeeperDive& ChooseKeeperDive(bool toHisRight, float ballHeight) {
    // The limits themselves fall to the lower dive: 1.8 is Waist and 0.8 is Feet.
    const DiveHeight height = ballHeight > 1.8f   ? DiveHeight::Shoulder
                              : ballHeight > 0.8f ? DiveHeight::Waist
                                                  : DiveHeight::Feet;
    return *std::ranges::find_if(
        kDives, [&](const KeeperDive& dive) { return dive.toHisRight == toHisRight && dive.height == height; });
}

const KeeperDive* KeeperDiveOf(WICKET_KEEPER_STATES state) {
    for (const KeeperDive& dive : kDives) {
        if (state == dive.entry || state == dive.fly || state == dive.flyDown || state == dive.landing) return &dive;
    }
    return nullptr;
}

KeeperMove ChooseKeeperMove(float sideways, bool standsBack) {
    // For a ball 1.8 metres across, standing up gives Dive (limit 1.6) and standing back gives Hop
    // (limit 2.1). Reach ends at 2.6 and 3.6.
    const float widening = standsBack ? 0.5f : 0;
    const float gap = std::abs(sideways);
    if (gap < 0.6f) return KeeperMove::Stay;
    if (gap < 1.6f + widening) return KeeperMove::Hop;
    return gap < 2.6f + 2 * widening ? KeeperMove::Dive : KeeperMove::OutOfReach;
}

int KeeperClipNumber(WICKET_KEEPER_STATES state) {
    for (const ClipNumber& clip : kClipNumbers) {
        if (clip.state == state) return clip.number;
    }
    return static_cast<int>(state);
}

}  // namespace wick::game
