#pragma once

#include "plugins/platform/device_information.h"

namespace wick::plugins {

/// Facts about the device and the application, from the installed provider. Nothing throws: a provider that fails
/// gives none or 0.
class DeviceInfoManager {
public:
    /// The provider must last for the run.
    static void Initialize(DeviceInformation& provider);
    static DeviceInformation* GetInstance();
    static bool isEditor();
    /// Set by the start of the game variables, and by the inbox.
    static MaybeText& language();

    static MaybeText GetDeviceUniqueIdentifier();
    static MaybeText GetVendorId();
    static MaybeText GetDeviceOSVersion() { return Ask(DeviceFact::OSVersion, "1.0.0"); }
    static MaybeText GetDeviceModel() { return Ask(DeviceFact::Model); }
    static MaybeText GetDeviceMACId() { return Ask(DeviceFact::MACId); }
    static MaybeText GetDeviceMACIdSHA1() { return Ask(DeviceFact::MACIdSHA1); }
    static MaybeText GetDeviceODIN1() { return Ask(DeviceFact::ODIN1); }
    static MaybeText GetDeviceManufacturer() { return Ask(DeviceFact::Manufacturer); }
    static MaybeText GetBuildVersion() { return Ask(DeviceFact::BuildVersion); }
    static MaybeText GetAdvertiserId() { return Ask(DeviceFact::AdvertiserId); }
    static MaybeText GetBundleIdentifier() { return Ask(DeviceFact::BundleIdentifier); }
    static MaybeText GetApplicationName() { return Ask(DeviceFact::ApplicationName); }
    static MaybeText GetDeviceCurrentCountry() { return Ask(DeviceFact::CurrentCountry); }
    static MaybeText getCPU_ABI1() { return Ask(DeviceFact::CPU_ABI1, std::nullopt); }
    static MaybeText getCPU_ABI2() { return Ask(DeviceFact::CPU_ABI2, std::nullopt); }
    static std::string GetLanguage() { return IsEmpty(language()) ? "English" : *language(); }
    static int GetDeviceAPILevel();
    static std::int64_t GetMillsecondsSinceBoot();
    /// None until a provider is installed.
    static Plateform GetPlatform();

private:
    static MaybeText Ask(DeviceFact fact, const MaybeText& withoutProvider = DeviceInformation::kNotSupplied);
};

}  // namespace wick::plugins
