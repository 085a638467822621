#pragma once

#include "playtest/session.h"

namespace wick::playtest {

// Has a bot play whole matches, each in a fresh profile and process, and prints a line of JSON for every ball and every
// match. Answers 1 when a match did not finish or had a fault.
int Soak(const SessionOptions& options, app::Arguments& arguments);

}  // namespace wick::playtest
