#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "plugins/util/text.h"

namespace wick::plugins {

/// The time sources and the monitor's intervals. Passes on several threads share one record, and its cursor.
class VKInternetConfigData {
public:
    static constexpr int MAX_RETRY_TO_BLACK_LIST = 1000;
    static constexpr const char* fileName = "vk_internet_check_config.json";

    static std::shared_ptr<VKInternetConfigData> GetDefaultData();
    /// A number that the text lacks is 0, not its default. None when the text does not parse.
    static std::shared_ptr<VKInternetConfigData> Parse(const std::string& json);
    /// The device setting `timeServers`, with commas between, or else placeholders.
    static std::vector<std::string> GetDefaultServerList();

    /// The list must not be empty for these two.
    const std::string& GetFirstServer() const { return timeServersList.front(); }
    const std::string& GetNextServer();
    void ResetServerIndex();
    bool HasRealSource() const;
    bool IsHttpCodeValid(std::int64_t httpCode) const;

    /// Counts failures. The count starts again before it passes the limit, and no pass consults it.
    void BlackListServer(const std::string& serverName);
    bool IsServerBlackListed(const std::string& serverName);

    int maxUpdateIntervalInMillis = 0;
    int timeoutInMillis = 0;  // of an HTTP query
    int updateIntervalInMillisIfNotReachable = 0;
    std::vector<std::string> timeServersList = GetDefaultServerList();  // "http..." or an NTP host
    std::vector<int> invalidHttpCodes;

    RECORD_FIELDS(maxUpdateIntervalInMillis, timeoutInMillis, updateIntervalInMillisIfNotReachable, timeServersList,
                  invalidHttpCodes)

private:
    std::mutex lock;
    std::size_t lastServerIndex = 0;
    std::map<std::string, int> serverFailureCountDict;
};

}  // namespace wick::plugins
