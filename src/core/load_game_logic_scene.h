#pragma once

#include "core/scene_names.h"
#include "engine/engine.h"

namespace wick::game {

// Placed in every stadium scene: adds the match to it.
class LoadGameLogicScene : public Component {
    void OnCreate() override { Scenes::LoadAsync(scene::kMatch, Scenes::Mode::Additive); }
};

}  // namespace wick::game
