#pragma once

#include "playtest/session.h"

namespace wick::playtest {

// Starts the game again and again, each start in a fresh process on a data folder kept from start to start, against a
// loopback server that answers every service with hostile replies. Prints a line of JSON for every start and one of
// figures at the end, and answers 1 when a start had a fault, a frame held up by outside work, more threads or
// descriptors than the game's own and a bounded pool, or a balance that went negative or wrapped.
int Hostile(const SessionOptions& options, app::Arguments& arguments);

}  // namespace wick::playtest
