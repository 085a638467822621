#pragma once

#include "playtest/bot/hands.h"

namespace wick::playtest {

// Now and then during play, does something that no sensible player would do just then. Answers whether it did.
bool MakeMischief(Hands& hands);

}  // namespace wick::playtest
