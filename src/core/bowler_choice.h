#pragma once

#include <optional>

#include "core/player_details.h"

namespace wick::game {

// Both answer a position in `side`, which must not be empty. When every bowler has used up his overs, anyone may bowl.

// The computer draws any available bowler but `avoided`, unless he is the only one.
int DrawBowler(const Roster& side, std::optional<int> avoided);

// The player is offered the first available bowler, or the second when the first is `lastOversBowler`.
int ProposeBowler(const Roster& side, std::optional<int> lastOversBowler);

}  // namespace wick::game
