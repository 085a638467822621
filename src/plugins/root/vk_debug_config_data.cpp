/*
 * Keeps one parsed tester's record per run and lets it switch flags on and put staging addresses
 * over the game's own. ParseJsonData fills the per-run state, and GetInstance and the flag queries
 * read it. SetStagingUrls writes into the ProjectManager itself, so code that reads an address
 * afterwards gets the staging one.
 */
#include "plugins/root/vk_debug_config_data.h"

#include "plugins/platform/device_info_manager.h"
#include "plugins/root/project_manager.h"
#include "plugins/util/json_helper.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

struct State {
    std::optional<VKDebugConfigData> instance;
};

// Pairs a staging field with the project field it replaces. SetStagingUrls walks the rows, so a
// new pair needs no other change there.
constexpr std::pair<std::string VKDebugConfigData::*, std::string ProjectManager::*> kReplacedAddresses[] = {
    {&VKDebugConfigData::stagingVkaCheckUrl, &ProjectManager::vkaCheckUrl},
    {&VKDebugConfigData::stagingVkaSendUrlDefaultAndroid, &ProjectManager::vkaSendUrlDefaultAndroid},
    {&VKDebugConfigData::stagingVkaSendUrlDefaultiOS, &ProjectManager::vkaSendUrlDefaultiOS},
    {&VKDebugConfigData::stagingPricingToolUrl, &ProjectManager::pricingToolUrl},
    {&VKDebugConfigData::stagingGameVariableApiUrl, &ProjectManager::gameVariableApiUrl},
    {&VKDebugConfigData::stagingInboxSystemUrl, &ProjectManager::inboxSystemUrl},
    {&VKDebugConfigData::stagingQrCodeUrlDomain, &ProjectManager::qrCodeUrlDomain},
    {&VKDebugConfigData::stagingCountryUrl, &ProjectManager::countryUrl},
    {&VKDebugConfigData::stagingNewsFeedPluginUrl, &ProjectManager::newsFeedPluginUrl},
    {&VKDebugConfigData::stagingTickerSystemUrl, &ProjectManager::tickerSystemUrl},
    {&VKDebugConfigData::stagingPushNotificationUrl, &ProjectManager::pushNotificationUrl},
    {&VKDebugConfigData::stagingLiveEventsUrl, &ProjectManager::liveEventsUrl},
};

}  // namespace

const VKDebugConfigData* VKDebugConfigData::ParseJsonData(const MaybeText& jsonData) {
    auto& instance = PerRun<State>().instance;
    // An empty text gives the record parsed earlier, or null if there is none.
    if (instance || IsEmpty(jsonData)) return GetInstance();
    Logs::LogImportant("VKDebugConfigData.ParseJsonData()->>DataToParse" + OneLineOf(*jsonData));
    // A text that does not parse leaves the state empty, so a later call can still supply the
    // record.
    instance = JsonHelper::DeserializeObject<VKDebugConfigData>(jsonData);
    if (!instance) return nullptr;
    // IsDebugFlagExist lowers only the name it is asked for, so the stored flags must be lower
    // case: "VKPluginsLogs" becomes "vkpluginslogs" and matches.
    for (std::string& flag : instance->debugFlags) flag = ToLower(flag);
    return &*instance;
}

const VKDebugConfigData* VKDebugConfigData::GetInstance() {
    const auto& instance = PerRun<State>().instance;
    return instance ? &*instance : nullptr;
}

bool VKDebugConfigData::IsDebugFlagExist(const std::string& flag) const {
    return !flag.empty() && std::ranges::count(debugFlags, ToLower(flag)) > 0;
}

bool VKDebugConfigData::ShouldBackupVKPluginsPrefData() const {
    return DeviceInfoManager::GetPlatform() == Plateform::Android && IsDebugFlagExist("vkpluginsdatabackup");
}

void VKDebugConfigData::SetStagingUrls() const {
    ProjectManager* project = ProjectManager::GetInstance();
    if (!project) return;
    for (const auto& [staging, address] : kReplacedAddresses) {
        // With only stagingCountryUrl filled, countryUrl alone changes.
        if (!(this->*staging).empty()) project->*address = this->*staging;
    }
}

}  // namespace wick::plugins
