#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "scenes/cast.h"

namespace wick::game {

class BallScript;
class BatsmanScript;
class BowlerScript;
class Runner;

// What the rest of the match scene is built around: the ball, those who bowl and hit it, and their marks.
struct MatchActors {
    Ref<BallScript> ball;
    Ref<BowlerScript> bowler;
    Ref<Runner> runner;
    Ref<BatsmanScript> playerStriker;
    Ref<BatsmanScript> opponentStriker;  // inactive at first

    // For the wardrobe. The bowler wears the outfit of the whole fielding side.
    cast::Outfit playerOutfit, opponentOutfit, runnerOutfit, fieldingOutfit;
    cast::Figure playerFigure, opponentFigure, runnerFigure, bowlerFigure;

    std::vector<Ref<Node>> runPoints;  // 0 and 1 at the keeper's end, 2 and 3 at the bowler's
    Ref<Node> stumps;                  // the trigger around the striker's stumps
    Ref<Node> strikerEntrance;
    Ref<Node> runnerEntrance;
    Ref<Node> strikerExit;
};

}  // namespace wick::game
