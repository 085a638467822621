#pragma once

#include "playtest/session.h"

namespace wick::playtest {

// Has a bot play on one data folder, kills the game with SIGKILL at a random moment, starts it again on the same
// folder, and checks what that start finds: the first screen with no fault, and the coins and any match as the disk
// surely held them at the kill, or as they stood since. Prints a line of JSON for every kill, and answers 1 when one
// of them found anything else.
int Kill(const SessionOptions& options, app::Arguments& arguments);

}  // namespace wick::playtest
