#pragma once

#include <string>

#include "engine/base/record.h"
#include "plugins/platform/plateform.h"
#include "plugins/util/text.h"

namespace wick::plugins {

/// The game's ids and the addresses of its services, from the packed "vk_game_info". A device setting with a field's
/// name replaces that field.
struct ProjectManager {
    static constexpr const char* kConfigFolder = "VarnockGamesData/vk_plugins_config_info/";

    /// None while the packed text is missing or damaged.
    static ProjectManager* GetInstance();
    static ProjectManager* GetInstance(const std::string& path);
    /// The same record, or one without ids and addresses, with which every service behaves as it does offline.
    static ProjectManager& Current();

    static std::optional<ProjectManager> ReadJsonData();
    static std::optional<ProjectManager> ReadJsonData(const MaybeText& jsonData);
    static std::optional<ProjectManager> ReadJsonDataWithFilePath(const std::string& path);
    static std::string GetFileName();

    const std::string& GetOriginalJsonData() const { return originalJsonData; }
    /// These two throw for the platform None.
    std::string GameId() const;
    std::string GetDefaultUrlToSendVKA() const;
    std::string PlatformIndependentGameId() const { return ToLower(platformIndependentGameId); }

    std::string gameName, gameIdAndroid, gameIdIOS, gameIdAmazon, gameIdTizen, gameIdTVOS, platformIndependentGameId;
    std::string vkaCheckUrl, vkaSendUrlDefaultAndroid, vkaSendUrlDefaultiOS;
    std::string pricingToolUrl, gameVariableApiUrl, inboxSystemUrl, abPluginUrl, qrCodeUrlDomain, countryUrl;
    std::string newsFeedPluginUrl, tickerSystemUrl, androidProjectId, pushNotificationUrl, leaderboardUrl;
    std::string liveEventsUrl, facebookAppId, facebookAppName;
    Plateform platform = Plateform::None;

    RECORD_FIELDS(gameName, gameIdAndroid, gameIdIOS, gameIdAmazon, gameIdTizen, gameIdTVOS, platformIndependentGameId,
                  vkaCheckUrl, vkaSendUrlDefaultAndroid, vkaSendUrlDefaultiOS, pricingToolUrl, gameVariableApiUrl,
                  inboxSystemUrl, abPluginUrl, qrCodeUrlDomain, countryUrl, newsFeedPluginUrl, tickerSystemUrl,
                  androidProjectId, pushNotificationUrl, leaderboardUrl, liveEventsUrl, facebookAppId, facebookAppName,
                  platform)

    std::string originalJsonData;
};

}  // namespace wick::plugins
