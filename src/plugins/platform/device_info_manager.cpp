#include "plugins/platform/device_info_manager.h"

#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

// A longer id is known to the servers by its first 59 characters, not 60.
constexpr std::size_t kLongestWholeId = 60;
constexpr std::size_t kCutIdLength = 59;

struct State {
    DeviceInformation* provider = nullptr;
    MaybeText language;
    bool isEditor = false;
};

template <class T>
T AskProvider(const auto& question) {
    try {
        if (!DeviceInfoManager::GetInstance()) throw std::runtime_error("No device information is installed");
        return std::invoke(question, *DeviceInfoManager::GetInstance());
    } catch (const std::exception& failure) {
        Logs::LogException(failure);
        return T{};
    }
}

}  // namespace

void DeviceInfoManager::Initialize(DeviceInformation& provider) {
    PerRun<State>().provider = &provider;
    PerRun<State>().isEditor = Application::IsEditor();
}

DeviceInformation* DeviceInfoManager::GetInstance() {
    return PerRun<State>().provider;
}

bool DeviceInfoManager::isEditor() {
    return PerRun<State>().isEditor;
}

MaybeText& DeviceInfoManager::language() {
    return PerRun<State>().language;
}

MaybeText DeviceInfoManager::Ask(DeviceFact fact, const MaybeText& withoutProvider) {
    if (!GetInstance()) return withoutProvider;
    return AskProvider<MaybeText>([fact](DeviceInformation& provider) { return provider.Get(fact); });
}

MaybeText DeviceInfoManager::GetDeviceUniqueIdentifier() {
    MaybeText id = Ask(DeviceFact::UniqueIdentifier, std::nullopt);
    if (id && id->size() > kLongestWholeId) id->resize(kCutIdLength);
    return id;
}

MaybeText DeviceInfoManager::GetVendorId() {
    return Ask(DeviceFact::VendorId, Util::GetHostDeviceID());
}

int DeviceInfoManager::GetDeviceAPILevel() {
    return AskProvider<int>(&DeviceInformation::GetDeviceAPILevel);
}

std::int64_t DeviceInfoManager::GetMillsecondsSinceBoot() {
    return AskProvider<std::int64_t>(&DeviceInformation::GetMillsecondsSinceBoot);
}

Plateform DeviceInfoManager::GetPlatform() {
    return GetInstance() ? GetInstance()->GetPlatform() : Plateform::None;
}

}  // namespace wick::plugins
