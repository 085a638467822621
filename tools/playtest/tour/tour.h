#pragma once

#include "playtest/session.h"

namespace wick::playtest {

/// `playtest tour DIR [--only LEG]`. Answers 1 when a leg could not be finished or had a fault.
int Tour(const SessionOptions& options, app::Arguments& arguments);

}  // namespace wick::playtest
