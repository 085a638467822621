/*
 * Reads files packed with the game, and reaches external storage through a native helper class.
 * The text form of a packed read calls the byte form, then drops the byte order mark and outer
 * white space. The external storage path falls back to the plugins' data folder when the platform
 * has none to give.
 */
#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/android_permission_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/util/util.h"

namespace wick::plugins {

using Android = AndroidNativeManager;

MaybeText Util::ReadFileFromResourceFolder(const std::string& path) {
    const MaybeText bytes = ReadFileFromResourceFolder_Bytes(path);
    // A file of nothing but white space gives an empty text, not none.
    return bytes ? MaybeText(Trim(WithoutByteOrderMark(*bytes))) : std::nullopt;
}

MaybeText Util::ReadFileFromResourceFolder_Bytes(const std::string& path) {
    const auto dot = path.rfind('.');
    // Assets are asked for without their extension: “a/b.json” becomes “a/b”. Without a dot,
    // substr gets npos and keeps the whole path; a sole leading dot is kept, as cutting there
    // would leave nothing.
    const std::string assetPath = dot == 0 ? path : path.substr(0, dot);
    Logs::Log("Resource Path: {}", assetPath);
    return Assets::Read(assetPath);
}

std::string Util::GetExternalStoragePath() {
    const Plateform platform = DeviceInfoManager::GetPlatform();
    if (platform == Plateform::Android || platform == Plateform::TIZEN) {
        const auto path = Android::CallStatic<MaybeText>(Android::CLASS_UTIL, "getExternalStoragePath");
        Logs::Log("External Path for Android: {}", path.value_or(""));
        // An empty answer is no usable path, so it too leads to the data folder below.
        if (!IsEmpty(path)) return *path;
    }
    return VKHostManager::GetVKPluginsDataFolderPath();
}

MaybeText Util::ReadFromExternalStorage_Android(const std::string& fileName) {
    using Permissions = AndroidPermissionUtil;
    // Without the permission the native call is not made.
    if (!Permissions::IsPermissionGranted(Permissions::PERMISSION_WRITE_EXTERNAL_STORAGE)) return std::nullopt;
    auto text = Android::CallWithActivity<MaybeText>(Android::CLASS_UTIL, "readFileFromExternalStorage", {fileName});
    Logs::LogImportant("Data : " + OneLineOf(text.value_or("")));
    return text;
}

MaybeText Util::WriteFileInExternal_Android(const std::string& fileName, const std::string& text) {
    return Android::CallStatic<MaybeText>(Android::CLASS_UTIL, "writeFileInExternalStorage", {fileName, text});
}

}  // namespace wick::plugins
