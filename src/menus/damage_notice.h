#pragma once

namespace wick::game {

/// Tells the player, in one message, of the stored files that could not be read at this start and were replaced by a
/// safe fallback. Once a start: later calls say nothing unless something new was lost.
void TellOfDamagedFiles();

}  // namespace wick::game
