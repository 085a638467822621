#pragma once

namespace wick::game {

// The scene "InGame": everybody and everything that plays a match. It is loaded on top of a stadium.
void AssembleMatchScene();

}  // namespace wick::game
