#pragma once

#include "scenes/match_actors.h"

namespace wick::game {

// Completes the match scene around its actors: the controller, the umpire, the fielding side and the cameras.
void AddOfficials(Node& root, const MatchActors& actors);

}  // namespace wick::game
