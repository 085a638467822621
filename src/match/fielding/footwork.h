#pragma once

#include "engine/scene/node.h"
#include "match/control/stumps.h"
#include "match/delivery/ball_script.h"
#include "match/roles.h"

// What the fielders and the keeper share.
namespace wick::game {

inline Vec3 StumpsPosition() {
    return Stumps::SharedInstance()->node().Position();
}

// Turns about the upright only.
inline void Face(Node& figure, Vec3 point) {
    figure.LookAt(point.WithY(figure.Position().y));
}

// Puts the match ball where the one drawn in a hand is, and shows it.
inline void ShowBallAt(const Node& hand) {
    TheBall().node().SetPosition(hand.Position());
    TheBall().setRendererON(false);
}

}  // namespace wick::game
