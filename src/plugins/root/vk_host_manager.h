#pragma once

#include <string>

#include "engine/scene/component.h"

namespace wick::plugins {

/// Where the library runs its routines and keeps its files.
class VKHostManager {
public:
    static constexpr const char* FOLDER_DATA = "fennicgames";

    static void Initialize(Ref<Component> host);
    /// The root; none before start-up.
    static Ref<Component> hostComponent();
    /// Starts the routine on the host. Without one it logs and answers false.
    static bool Run(Routine routine);

    static std::string appPersistentPath();
    /// Without a trailing "/". Empty when the device has no folder to offer.
    static std::string GetVKPluginsDataFolderPath();
    static std::string GetStoragePathForPluginData();
    static std::string GetExternalVKPluginsDataFolder();
};

}  // namespace wick::plugins
