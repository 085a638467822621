#pragma once

#include "playtest/session.h"

namespace wick::playtest {

/// Carries out one line of `playtest drive`, and gives its answer: {"error": ...} when it cannot be done.
JsonValue Answer(Session& session, std::string_view line);

/// Reads commands from standard input until it ends, or the game quits.
int Drive(const SessionOptions& options, app::Arguments& arguments);

}  // namespace wick::playtest
