#pragma once

#include "engine/engine.h"

namespace wick::game {

// The boot scene: shows the boot image, starts the plug-in library and waits for the remote variables.
class VKPermissionPlugin : public Component {
private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void StartGame();
    Routine InitializeGameVariable();

    bool started_ = false;
    bool variablesReady_ = false;
};

}  // namespace wick::game
