#pragma once

#include "playtest/session.h"

namespace wick::playtest {

// Has a bot play on one data folder, kills the game with SIGKILL at a random moment, starts it again on the same
// folder, and checks what that start finds: the first screen with no fault, the coins as they stood a second of game
// time before the kill, and any match at its last completed ball. Prints a line of JSON for every kill, and answers 1
// when one of them found anything else.
int Kill(const SessionOptions& options, app::Arguments& arguments);

}  // namespace wick::playtest
