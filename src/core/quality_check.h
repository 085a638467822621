#pragma once

#include "engine/engine.h"

namespace wick::game {

// The second scene: fits the graphics to the device.
class QualityCheck : public Component {
private:
    void OnCreate() override;
    static Routine GoToNextScene();
};

}  // namespace wick::game
