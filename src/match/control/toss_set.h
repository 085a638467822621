#pragma once

#include "engine/scene/node.h"

namespace wick::game {

// What the toss is staged with. It sits beside the match controller, which builds the figures only for a match that
// has a toss.
struct TossSet : Component {
    Template umpire;  // each figure has a clip player; the toss ends with the umpire's clip
    Template playerCaptain;
    Template opponentCaptain;
    Template coin;
    Template cameraContainer;  // holds the rig, which holds the camera
};

}  // namespace wick::game
