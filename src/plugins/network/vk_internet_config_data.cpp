/*
 * Holds the list of time sources with a shared cursor over it, and the intervals and status codes
 * that steer the monitor. A record comes from the built-in defaults or from JSON, and in both
 * cases its source list starts out from the device setting. The cursor and the failure counts
 * change under one lock, because several threads may use the same record, while the other fields
 * are read without it.
 */
#include "plugins/network/vk_internet_config_data.h"

#include "engine/net/network.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

constexpr const char* kPlaceholderSources =
    "https://check1.wickmere.invalid/generate_204,time1.wickmere.invalid,https://api1.wickmere.invalid/date.txt,"
    "time2.wickmere.invalid,https://check2.wickmere.invalid/generate_204,time3.wickmere.invalid,"
    "https://api2.wickmere.invalid/date.txt,time4.wickmere.invalid,time5.wickmere.invalid";

}  // namespace

std::shared_ptr<VKInternetConfigData> VKInternetConfigData::GetDefaultData() {
    auto config = std::make_shared<VKInternetConfigData>();
    config->maxUpdateIntervalInMillis = 20'000;
    config->timeoutInMillis = 5000;
    config->updateIntervalInMillisIfNotReachable = 3000;
    // These codes mean that the internet was not reached. A code that is missing here, such as 204
    // or 500, counts as reached.
    config->invalidHttpCodes = {400, 401, 404, 408, 410, 444, 451, 502, 504};
    return config;
}

std::shared_ptr<VKInternetConfigData> VKInternetConfigData::Parse(const std::string& json) {
    // A JsonError becomes a null result, which the caller has to replace. Other exceptions pass
    // through.
    try {
        auto config = std::make_shared<VKInternetConfigData>();
        ReadJson(JsonValue::Parse(json), *config);
        return config;
    } catch (const JsonError& failure) {
        Logs::LogException(failure);
        return nullptr;
    }
}

std::vector<std::string> VKInternetConfigData::GetDefaultServerList() {
    std::vector<std::string> servers;
    for (const std::string& entry : Split(DeviceSettings::Get("timeServers", kPlaceholderSources), ',')) {
        const std::string server(Trim(entry));
        // Drops blanks and repeats but keeps the order: "a, b,,a" gives a and b.
        if (!server.empty() && std::ranges::count(servers, server) == 0) servers.push_back(server);
    }
    return servers;
}

const std::string& VKInternetConfigData::GetNextServer() {
    const std::scoped_lock guard(lock);
    // Steps before it reads. With three sources, the calls after a reset give entries 1, 2 and
    // then 0, so entry 0 has to come from GetFirstServer.
    lastServerIndex = (lastServerIndex + 1) % timeServersList.size();
    return timeServersList[lastServerIndex];
}

void VKInternetConfigData::ResetServerIndex() {
    const std::scoped_lock guard(lock);
    lastServerIndex = 0;
}

bool VKInternetConfigData::HasRealSource() const {
    // An empty list gives false as well, because all_of holds for it.
    return !std::ranges::all_of(timeServersList, net::IsPlaceholder);
}

bool VKInternetConfigData::IsHttpCodeValid(std::int64_t httpCode) const {
    return std::ranges::count(invalidHttpCodes, httpCode) == 0;
}

void VKInternetConfigData::BlackListServer(const std::string& serverName) {
    if (serverName.empty()) return;
    const std::scoped_lock guard(lock);
    int& failures = serverFailureCountDict[serverName];
    failures = failures % MAX_RETRY_TO_BLACK_LIST + 1;
}

bool VKInternetConfigData::IsServerBlackListed(const std::string& serverName) {
    const std::scoped_lock guard(lock);
    const bool listed = serverFailureCountDict[serverName] > MAX_RETRY_TO_BLACK_LIST;
    Log::Info("VKInternetTime->>IsServerBlackListed, Name: {}, IsBlacklisted: {}", serverName, ToText(listed));
    return listed;
}

}  // namespace wick::plugins
