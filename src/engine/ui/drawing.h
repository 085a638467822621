#pragma once

namespace wick::render {
class DrawList;
}

namespace wick::ui {

/// Adds the whole interface as it stands: the canvases by their order, with the immediate-mode layer among them.
/// Drawing changes nothing that the game can see, and a run that never calls this shapes no text.
void Draw(render::DrawList& list);

}  // namespace wick::ui
