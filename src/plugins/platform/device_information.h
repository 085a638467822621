#pragma once

#include <cstdint>
#include <map>

#include "plugins/platform/plateform.h"
#include "plugins/util/text.h"

namespace wick::plugins {

/// The facts about the device that are texts.
enum class DeviceFact {
    UniqueIdentifier,
    VendorId,
    OSVersion,
    Model,
    Language,
    MACId,
    MACIdSHA1,
    ODIN1,
    Manufacturer,
    BuildVersion,
    AdvertiserId,
    BundleIdentifier,
    ApplicationName,
    CurrentCountry,
    CPU_ABI1,
    CPU_ABI2,
};

/// A provider of facts about the device. A fact that the device does not supply is the text "null".
class DeviceInformation {
public:
    static constexpr const char* kNotSupplied = "null";

    virtual ~DeviceInformation() = default;

    virtual MaybeText Get(DeviceFact fact) = 0;
    virtual int GetDeviceAPILevel() = 0;
    virtual std::int64_t GetMillsecondsSinceBoot() = 0;
    virtual Plateform GetPlatform();
};

/// Asks the Java classes, and remembers each real answer for the run.
class DeviceInfoAndroid : public DeviceInformation {
public:
    /// Each provider's Initialize installs it on the first call only.
    static DeviceInfoAndroid& Initialize();
    static MaybeText GetLanguageCode(const std::string& language);

    MaybeText Get(DeviceFact fact) override;
    MaybeText GetDeviceLanguage() { return Get(DeviceFact::Language); }
    int GetDeviceAPILevel() override;
    std::int64_t GetMillsecondsSinceBoot() override;

private:
    std::map<DeviceFact, MaybeText> answers;
    int deviceAPILevel = -1;
};

class DeviceInfoAmazon final : public DeviceInfoAndroid {
public:
    static DeviceInfoAmazon& Initialize();

    Plateform GetPlatform() override { return Plateform::Amazon; }
};

class DeviceInfoEditor final : public DeviceInformation {
public:
    static DeviceInfoEditor& Initialize();

    MaybeText Get(DeviceFact fact) override;
    int GetDeviceAPILevel() override { return 8; }
    std::int64_t GetMillsecondsSinceBoot() override;
    Plateform GetPlatform() override { return Plateform::Android; }
};

}  // namespace wick::plugins
