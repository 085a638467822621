/*
 * Holds the component on which the library's routines run and works out its storage folders.
 * Initialize has to come before Run, which otherwise drops the routine. The folder getters need no
 * host: they ask the native side by platform and fall back to the application's data folder.
 */
#include "plugins/root/vk_host_manager.h"

#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/platform/ios_native_manager.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

struct State {
    Ref<Component> hostComponent;
    std::string folderPathForVKPlugin;
};

}  // namespace

void VKHostManager::Initialize(Ref<Component> host) {
    PerRun<State>().hostComponent = host;
}

Ref<Component> VKHostManager::hostComponent() {
    return PerRun<State>().hostComponent;
}

// True means that the routine was handed to the host, not that it has finished.
bool VKHostManager::Run(Routine routine) {
    if (!hostComponent()) {
        Log::Warning("The plug-in library has not been started, so it cannot run a request");
        return false;
    }
    hostComponent()->StartRoutine(std::move(routine));
    return true;
}

std::string VKHostManager::appPersistentPath() {
    return Application::DataFolder().string();
}

std::string VKHostManager::GetVKPluginsDataFolderPath() {
    if (Util::IsEditor()) return appPersistentPath() + "/" + FOLDER_DATA;
    // A reference into the per-run state, so the assignment below is what caches the path. Storage
    // "/data/app" gives "/data/app/fennicgames", and an empty storage path is not cached, so the
    // next call asks again.
    std::string& folder = PerRun<State>().folderPathForVKPlugin;
    if (folder.empty()) {
        const std::string storage = GetStoragePathForPluginData();
        if (!storage.empty()) folder = storage + "/" + FOLDER_DATA;
    }
    return folder;
}

std::string VKHostManager::GetStoragePathForPluginData() {
    const Plateform platform = DeviceInfoManager::GetPlatform();
    // Stays unset on a platform of neither group, which leads to the same fallback as an empty
    // native answer.
    MaybeText path;
    if (IsAndroidGroup(platform)) path = AndroidNativeManager::GetAppDataDir();
    if (IsIosGroup(platform)) path = IOSNativeManager::_GetPersistentDataPath();
    return IsEmpty(path) ? appPersistentPath() : *path;
}

std::string VKHostManager::GetExternalVKPluginsDataFolder() {
    MaybeText path;
    if (IsAndroidGroup(DeviceInfoManager::GetPlatform())) path = AndroidNativeManager::GetExternalStoragePath();
    Logs::LogImportant("Native VKPluginsBaseFolder: " + (IsEmpty(path) ? "Null" : *path));
    return (IsEmpty(path) ? appPersistentPath() : *path) + "/VarnockGames";
}

}  // namespace wick::plugins
