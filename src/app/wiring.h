#pragma once

namespace wick::render {
class Renderer;
}

namespace wick::app {

/// Puts the device and the game on a fresh Engine; the boot scene loads with the first frame.
void StartGame();

/// Draws the scene and the interface as they stand. It changes nothing in the game.
void DrawGame(render::Renderer& renderer);

}  // namespace wick::app
