#pragma once

#include "engine/base/json.h"

namespace wick::playtest {

/// Where the game stands: the answer to `state`.
JsonValue GameState();

/// A field of that answer by its path ("match.state"), as `until` compares it: a text bare, anything else as JSON.
std::string GameStateField(std::string_view path);

}  // namespace wick::playtest
