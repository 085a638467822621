#pragma once

#include "playtest/session.h"

namespace wick::playtest {

/// Has the bot bat through one over with every frame drawn and finished, and prints the timings as a line of JSON.
int Bench(const SessionOptions& given, app::Arguments& arguments);

}  // namespace wick::playtest
