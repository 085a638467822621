#pragma once

namespace wick::game {

/// Registers every scene of the game, the boot scene first.
void RegisterScenes();

}  // namespace wick::game
