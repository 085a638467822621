#include <atomic>
#include <memory>

#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/root/off_frame.h"
#include "plugins/root/plugins_manager.h"
#include "plugins/root/vk_plugins_manager.h"

namespace wick::plugins {
namespace {

struct Folders {
    std::string target, data, nativeData;
};

struct State {
    // While a backup waits or runs beside the frames, another start of the utilities would only copy the same files.
    std::shared_ptr<std::atomic<bool>> underWay = std::make_shared<std::atomic<bool>>(false);
};

// Beside the frames, as the library's folders may hold many megabytes. Nothing here follows a link: one planted at the
// backup's folder, or among the library's files, leads nothing outside the data folder, and is copied as nothing.
void Copy(const Folders& folders) {
    Util::DeleteDirectory(folders.target);
    if (Util::IsDirectoryExist(folders.data)) Util::CopyDirectory(folders.data, folders.target + "/CSharpData/", true);
    if (Util::IsDirectoryExist(folders.nativeData)) {
        Util::CopyDirectory(folders.nativeData, folders.target + "/CPPData/", true);
    }
}

}  // namespace

std::string PluginsManager::BackupVKPluginsData() {
    if (DeviceInfoManager::GetPlatform() != Plateform::Android) return "";
    const MaybeText config = VKPluginsManager::ReadFromExternalStorage(FILE_NAME_VK_PLUGINS_CONFIG);
    if (!config || !Contains(*config, "vkpluginsdatabackup")) return "";

    const MaybeText external = AndroidNativeManager::GetExternalStoragePath();
    const std::string data = GetVKPluginsDataFolderPath();
    if (IsEmpty(external) || data.empty()) {
        Log::Warning("There is no folder to back up from or to");
        return "";
    }
    const Folders folders{.target = *external + "/VKPluginsBackupData",
                          .data = data,
                          .nativeData = data.substr(0, data.rfind('/')) + "/VKPluginsNativeFiles"};
    const std::shared_ptr<std::atomic<bool>> underWay = PerRun<State>().underWay;
    if (underWay->exchange(true)) {
        Logs::Log("A backup to {} is under way already", folders.target);
        return folders.target;
    }
    VKPlayerPref::Save();  // so that the copy has this frame's changes
    OffFrame::Start<bool>([folders, underWay] {
        Copy(folders);
        underWay->store(false);
        Logs::LogImportant("Plugins Backup End, Backup Copied in path: " + folders.target);
        return true;
    });
    return folders.target;
}

}  // namespace wick::plugins
