#pragma once

#include "playtest/bot/hands.h"

namespace wick::playtest {

// Takes one step through whatever screen or pop-up is up: toward the planned quick match, through the screens of that
// match, and on to its summary. Answers false when none is up and play is under way.
bool WalkMenus(Hands& hands, const MatchPlan& plan);

}  // namespace wick::playtest
