#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"
#include "plugins/util/text.h"

namespace wick::plugins {

/// A tester's "VKPluginsConfig.txt": debug logs, a backup of the library's data, and staging addresses.
struct VKDebugConfigData {
    /// The first text that parses is the record for the rest of the run.
    static const VKDebugConfigData* ParseJsonData(const MaybeText& jsonData);
    static const VKDebugConfigData* GetInstance();

    bool IsDebugFlagExist(const std::string& flag) const;
    bool ShouldBackupVKPluginsPrefData() const;
    bool IsLogEnabled() const { return IsDebugFlagExist("vkpluginslogs"); }
    void SetStagingUrls() const;

    std::vector<std::string> debugFlags;
    std::string stagingVkaCheckUrl, stagingVkaSendUrlDefaultAndroid, stagingVkaSendUrlDefaultiOS;
    std::string stagingPricingToolUrl, stagingGameVariableApiUrl, stagingInboxSystemUrl, stagingAbPluginUrl;
    std::string stagingQrCodeUrlDomain, stagingCountryUrl, stagingNewsFeedPluginUrl, stagingTickerSystemUrl;
    std::string stagingPushNotificationUrl, stagingLiveEventsUrl;

    RECORD_FIELDS(debugFlags, stagingVkaCheckUrl, stagingVkaSendUrlDefaultAndroid, stagingVkaSendUrlDefaultiOS,
                  stagingPricingToolUrl, stagingGameVariableApiUrl, stagingInboxSystemUrl, stagingAbPluginUrl,
                  stagingQrCodeUrlDomain, stagingCountryUrl, stagingNewsFeedPluginUrl, stagingTickerSystemUrl,
                  stagingPushNotificationUrl, stagingLiveEventsUrl)
};

}  // namespace wick::plugins
