#pragma once

#include "playtest/session.h"

namespace wick::playtest {

/// Writes into a folder a strip of eight poses of every character clip, seen from two sides and with its events named,
/// and close-ups of the characters. `--only TEXT` keeps the pictures whose names hold that text.
int Clips(const SessionOptions& options, app::Arguments& arguments);

}  // namespace wick::playtest
