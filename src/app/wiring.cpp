#include "app/wiring.h"

#include "device/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "scenes/scene_list.h"

namespace wick::app {

void StartGame() {
    device::Install();
    game::RegisterScenes();
    Scenes::Load(0);
}

void DrawGame(render::Renderer& renderer) {
    renderer.DrawFrame({});
}

}  // namespace wick::app
