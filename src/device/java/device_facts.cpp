/*
 * Answers the Java calls that ask about the device, from settings, the firmware, the system and
 * the device record. Most of the answers are worked out when the call comes, so a changed `model`
 * or `apiLevel` setting shows at the next call.
 */
#include <sys/utsname.h>

#include "device/java/java_classes.h"
#include "device/stored_json.h"
#include "engine/engine.h"
#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/device_information.h"

namespace wick::device {
namespace {

constexpr int kApiLevel = 28;

// Random, and made once: nothing that identifies the hardware ever leaves it.
std::string StoredId(std::string_view key) {
    // Made at the first request and read back from the record afterwards. Sixteen hex digits with
    // leading zeros, so 255 would be 00000000000000ff.
    if (!DeviceRecord()[key].IsString()) DeviceRecord().Set(key, fmt::format("{:016x}", Random::Cosmetic().Next()));
    return DeviceRecord()[key].AsString();
}

std::string FirmwareText(const std::string& name, const char* fallback) {
    // A file that is absent or cannot be read counts as empty, and so does one of blanks only.
    // Trimming also takes off the line end.
    const std::string text(Trim(ReadFile("/sys/devices/virtual/dmi/id/" + name).value_or("")));
    return text.empty() ? fallback : text;
}

std::string Architecture() {
    // Zeroed first, so that machine is an empty string should uname fail.
    utsname system{};
    uname(&system);
    return system.machine;
}

}  // namespace

void InstallDeviceFacts() {
    // Shared by the hardware identifiers below, which answer with this constant instead of a real
    // value.
    const auto notSupplied = [] { return plugins::DeviceInformation::kNotSupplied; };
    JavaClass(plugins::AndroidNativeManager::CLASS_DEVICE_UTILITIES)
        .Method("getAndroidId", [] { return StoredId("deviceId"); })
        .Method("getAdvertiserId", [] { return StoredId("advertiserId"); })
        .Method("getBuildVersion", Application::Version)
        .Method("getApplicationName", [] { return "Wickmere"; })
        .Method("getBundleIdentifier", [] { return "games.wickmere.cricket"; })
        .Method("getDeviceModel", [] { return DeviceSettings::Get("model", FirmwareText("product_name", "Desktop")); })
        .Method("getDeviceManufacturer", [] { return FirmwareText("sys_vendor", "Unknown"); })
        .Method("getDeviceLanguage", Application::SystemLanguage)
        .Method("getDeviceAPILevel", [] { return DeviceSettings::GetInt("apiLevel", kApiLevel); })
        .Method("getCPU_ABI1", Architecture)
        .Method("getCPU_ABI2", [] { return ""; })
        .Method("getMACId", notSupplied)
        .Method("getMACIdSHA1", notSupplied)
        .Method("getODIN1", notSupplied);
}

}  // namespace wick::device
