#pragma once

#include <span>

#include "match/fielding/wicket_keeper_states.h"

// The keeper's choices, over plain values. Lengths are in metres.
namespace wick::game {

enum class DiveHeight { Shoulder, Waist, Feet };

// One of his six dives, and the states that it passes through in turn.
struct KeeperDive {
    bool toHisRight;
    DiveHeight height;
    WICKET_KEEPER_STATES entry;
    WICKET_KEEPER_STATES fly;
    WICKET_KEEPER_STATES flyDown;
    WICKET_KEEPER_STATES landing;
};

const KeeperDive& ChooseKeeperDive(bool toHisRight, float ballHeight);

// The dive that a state belongs to, or none.
const KeeperDive* KeeperDiveOf(WICKET_KEEPER_STATES state);

enum class KeeperMove { Stay, Hop, Dive, OutOfReach };

// How he gets across to a ball that will pass `sideways` from him. Standing back gives him time to cover more.
KeeperMove ChooseKeeperMove(float sideways, bool standsBack);

// The value of the animator's "WicketKeeperState" that plays a state's clip.
int KeeperClipNumber(WICKET_KEEPER_STATES state);

}  // namespace wick::game
