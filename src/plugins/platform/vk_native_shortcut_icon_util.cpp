#include "plugins/platform/vk_native_shortcut_icon_util.h"

#include "plugins/logs/vk_plugins_logs.h"
#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/device_info_manager.h"

namespace wick::plugins {
namespace {

using Android = AndroidNativeManager;

bool HasShortcuts() {
    return !DeviceInfoManager::isEditor() && IsAndroidGroup(DeviceInfoManager::GetPlatform());
}

}  // namespace

void VKNativeShortcutIconUtil::AddHomeScreenIcon(const std::string& title, const std::string& subTitle,
                                                 const std::string& developerData, const std::string& imageName) {
    Logs::Log("VKNativeShortcutIconUtil()->>Adding Shortcut for Title: {}", title);
    if (!HasShortcuts()) return;
    Android::CallWithActivity(kJavaClass, "setDynamicShortcut", {developerData, title, subTitle, imageName});
}

MaybeText VKNativeShortcutIconUtil::GetShortcutIconLaunchValue() {
    if (DeviceInfoManager::isEditor()) return "";
    MaybeText value = HasShortcuts() ? Android::CallWithActivity<MaybeText>(kJavaClass, "getClickedShortIconId") : "";
    Logs::Log("VKNativeShortcutIconUtil.GetShortcutIconLaunchValue()->>Value: {}", value.value_or(""));
    return value;
}

void VKNativeShortcutIconUtil::ResetShortcutIconLaunchValue() {
    Logs::Log("VKNativeShortcutIconUtil.ResetShortcutIconLaunchValue()->>Called");
    if (HasShortcuts()) Android::CallWithActivity(kJavaClass, "resetClickedShortIconValueInPref");
}

}  // namespace wick::plugins
