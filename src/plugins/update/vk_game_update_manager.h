#pragma once

#include "plugins/update/game_update_config_data.h"

namespace wick::plugins {

/// The check for a newer version of the game. The last three operations act on the record of the latest check.
class VKGameUpdateManager {
public:
    /// From the remote variable "forceUpdateConfig". Never null.
    static GameUpdateConfigData::Pointer CheckForGameUpdate();
    /// From the packed "force_update_data", with the prompt's texts and pictures fetched.
    static void CheckForGameUpdate(GameUpdateConfigData::OnChecked callback);

    static void SetSkipUpdateState(bool value);
    /// The version that the player chose to skip, or "".
    static std::string GetSkipUpdateState();
    static void OpenAppStore();
};

}  // namespace wick::plugins
