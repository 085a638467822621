/*
 * Starts the game on an engine and draws it, gathering debug lines and interface into one list for
 * the renderer.
 */
#include "app/wiring.h"

#include "device/device.h"
#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/drawing.h"
#include "scenes/scene_list.h"

namespace wick::app {

void StartGame() {
    // Goes first because the analytics service must be installed before the first scene.
    device::Install();
    game::RegisterScenes();
    Scenes::Load(0);
}

void DrawGame(render::Renderer& renderer) {
    render::DrawList interface;
    render::DrawDebugLines(interface);
    ui::Draw(interface);
    renderer.DrawFrame(interface);
}

}  // namespace wick::app
