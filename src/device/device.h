#pragma once

namespace wick::device {

/// Puts the desktop's services behind the bridge and the other interfaces that a phone would serve. Call it once for
/// each Engine, before the first scene.
void Install();

}  // namespace wick::device
