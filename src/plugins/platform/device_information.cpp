#include "plugins/platform/device_information.h"

#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/root/native_library.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

using Android = AndroidNativeManager;

struct JavaQuery {
    DeviceFact fact;
    const char* method;
    bool takesActivity;
    const char* logLabel;  // none for a fact that is asked anew every time
};

constexpr JavaQuery kQueries[] = {
    {DeviceFact::UniqueIdentifier, "getAndroidId", true, "Device Unique Id: "},
    {DeviceFact::Model, "getDeviceModel", false, "Device Model: "},
    {DeviceFact::MACId, "getMACId", false, "Mac ID: "},
    {DeviceFact::MACIdSHA1, "getMACIdSHA1", false, "MacSHA1: "},
    {DeviceFact::ODIN1, "getODIN1", false, "DeviceODIN1: "},
    {DeviceFact::Manufacturer, "getDeviceManufacturer", false, "Device Manufacturer: "},
    {DeviceFact::BuildVersion, "getBuildVersion", true, "Build Version: "},
    {DeviceFact::ApplicationName, "getApplicationName", true, "Application Name: "},
    {DeviceFact::BundleIdentifier, "getBundleIdentifier", true, "Bundle Identifier: "},
    {DeviceFact::AdvertiserId, "getAdvertiserId", true, "Advertiser ID: "},
    {DeviceFact::Language, "getDeviceLanguage", false, "Device language: "},
    {DeviceFact::CPU_ABI1, "getCPU_ABI1", false, nullptr},
    {DeviceFact::CPU_ABI2, "getCPU_ABI2", false, nullptr},
};

MaybeText CallNativeMethod(const JavaQuery& query) {
    return query.takesActivity ? Android::CallWithActivity<MaybeText>(Android::CLASS_DEVICE_UTILITIES, query.method)
                               : Android::CallStatic<MaybeText>(Android::CLASS_DEVICE_UTILITIES, query.method);
}

bool IsStillUnknown(DeviceFact fact, const MaybeText& answer) {
    if (IsEmpty(answer)) return true;
    const bool anyCase = fact == DeviceFact::Model || fact == DeviceFact::Language;
    return (anyCase ? ToLower(*answer) : *answer) == DeviceInformation::kNotSupplied;
}

template <class Provider>
Provider& InstallOnce() {
    auto& instance = PerRun<std::optional<Provider>>();
    if (!instance) DeviceInfoManager::Initialize(instance.emplace());
    return *instance;
}

}  // namespace

Plateform DeviceInformation::GetPlatform() {
    return Util::GetRuntimePlatform();
}

DeviceInfoAndroid& DeviceInfoAndroid::Initialize() {
    return InstallOnce<DeviceInfoAndroid>();
}

MaybeText DeviceInfoAndroid::GetLanguageCode(const std::string& language) {
    return Android::CallStatic<MaybeText>(Android::CLASS_UTIL, "getLanguageCode", {language});
}

MaybeText DeviceInfoAndroid::Get(DeviceFact fact) {
    const auto* query = std::ranges::find(kQueries, fact, &JavaQuery::fact);
    if (query == std::end(kQueries)) return kNotSupplied;
    if (!query->logLabel) return CallNativeMethod(*query);

    MaybeText& answer = answers[fact];
    const bool asks = IsStillUnknown(fact, answer);
    if (asks) answer = CallNativeMethod(*query);
    if (asks || fact == DeviceFact::Language) Logs::Log("{}{}", query->logLabel, answer.value_or(""));
    return answer;
}

int DeviceInfoAndroid::GetDeviceAPILevel() {
    if (deviceAPILevel < 0) {
        deviceAPILevel = Android::CallStatic<int>(Android::CLASS_DEVICE_UTILITIES, "getDeviceAPILevel");
        Logs::Log("Device API Level: {}", deviceAPILevel);
    }
    return deviceAPILevel;
}

std::int64_t DeviceInfoAndroid::GetMillsecondsSinceBoot() {
    return NativeLibrary::Get().GetMillisecondsSinceBoot();
}

DeviceInfoAmazon& DeviceInfoAmazon::Initialize() {
    return InstallOnce<DeviceInfoAmazon>();
}

DeviceInfoEditor& DeviceInfoEditor::Initialize() {
    return InstallOnce<DeviceInfoEditor>();
}

MaybeText DeviceInfoEditor::Get(DeviceFact fact) {
    switch (fact) {
        case DeviceFact::UniqueIdentifier: return Util::GetHostDeviceID();
        case DeviceFact::Manufacturer: return "Development editor";
        case DeviceFact::CPU_ABI1:
        case DeviceFact::CPU_ABI2: return "";
        default: return kNotSupplied;
    }
}

std::int64_t DeviceInfoEditor::GetMillsecondsSinceBoot() {
    return Clock::UptimeMillis();
}

}  // namespace wick::plugins
