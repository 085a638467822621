#pragma once

namespace wick {
class Node;
}

namespace wick::game {

class GameManager;
class GUIManager;

/// Adds the one tree of the interface, which is kept for the whole run: every screen of the menus and the match, the
/// pop-ups, the fade and the loading overlay. It gives the two managers their references into it.
void AddInterface(GameManager& game, GUIManager& guiManager);

}  // namespace wick::game
