#include "engine/net/network.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

// The list holds model names, or their beginnings.
bool IsListedIosDevice(const std::string& listPath, const std::string& logPrefix, const std::string& question) {
    if (DeviceInfoManager::GetPlatform() != Plateform::IOS) return false;
    const auto list = JsonValue::TryParse(Util::ReadFileFromResourceFolder(listPath).value_or(""));
    if (!list || !list->IsArray()) return false;
    const std::string model = DeviceInfoManager::GetDeviceModel().value_or("");
    const bool listed = std::ranges::any_of(
        list->AsArray(), [&](const JsonValue& entry) { return entry.IsString() && Contains(model, entry.AsString()); });
    Logs::Log("{}, Model Number: {}, {}: {}", logPrefix, model, question, ToText(listed));
    return listed;
}

}  // namespace

// A desktop that stands in for a phone is taken for an Android one, as the Windows editor is: on the platform None
// the library has no game id, and could not start.
Plateform Util::GetRuntimePlatform() {
    switch (Application::Platform()) {
        case RuntimePlatform::Android:
        case RuntimePlatform::Desktop: return Plateform::Android;
        case RuntimePlatform::IPhone: return Plateform::IOS;
        case RuntimePlatform::Tizen: return Plateform::TIZEN;
        case RuntimePlatform::TvOs: return Plateform::TVOS_IOS;
        default: return Plateform::None;
    }
}

std::string Util::SetPlatform() {
    const RuntimePlatform platform = Application::Platform();
    const bool isPhone = platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone;
    return (isPhone && !Application::IsEditor() ? "" : "Other-") + NameOf(platform);
}

bool Util::IsEditor() {
    return DeviceInfoManager::isEditor();
}

bool Util::IsDevelopmentBuild() {
    return DeviceSettings::GetBool("developmentBuild", false);
}

bool Util::IsNetworkAvailable() {
    return Application::IsEditor() || net::IsReachable();
}

bool Util::isDeviceUnsupported() {
    return IsListedIosDevice("VarnockGamesData/vk_plugins_config_info/blocked_ios_devices.json", "isDeviceUnsupported",
                             "isUnsupported");
}

bool Util::isLowEndDevice() {
    return IsListedIosDevice("VarnockGamesData/vk_plugins_config_info/low_end_ios_devices.json", "isLowEndDevice()->>",
                             "isLowEndDevice");
}

}  // namespace wick::plugins
