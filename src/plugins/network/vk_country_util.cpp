/*
 * Looks up the player's country with a HEAD request, reads it from two response headers and stores
 * it in VKPlayerPref. Getters try the stored values first; a missing one leads to
 * UpdateUserLocation, which lets one request run at a time and queues the callbacks. A look-up
 * ends in Finish, which stores what came, makes room for the next one and answers the queue.
 */
#include "plugins/network/vk_country_util.h"

#include "plugins/network/network_util.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/remote/game_balancing_plugin.h"
#include "plugins/root/project_manager.h"
#include "plugins/root/vk_host_manager.h"

namespace wick::plugins {
namespace {

constexpr double kMillisPerDay = 86'400'000;

MaybeText ReadHeader(const net::Headers& headers, const std::string& name, const char* label) {
    const auto header = headers.find(name);
    if (header == headers.end() || header->second.empty()) {
        Logs::Log("VKCountryUtil.RequestForUserLocation->>{} not present in header or value is null", name);
        return std::nullopt;
    }
    Logs::Log("VKCountryUtil.RequestForUserLocation->>{}: {}", label, ToUpper(header->second));
    return ToUpper(header->second);
}

}  // namespace

VKCountryUtil::VKCountryUtil() {
    // Initialize may need the refresh period, which comes from GameBalancingPlugin, so it waits
    // for that plugin's event.
    GameBalancingPlugin::OnGameBalancingInitializeComplete().Add([this] {
        Logs::Log("VKCountryUtil->>OnGameBalancingInitializeComplete->>Callback Received");
        Initialize();
    });
}

VKCountryUtil& VKCountryUtil::Instance() {
    return PerRun<VKCountryUtil>();
}

void VKCountryUtil::GetCountryName_Callback(const OnValue& callback) {
    // When GetCountry gives an empty name it has already asked for a look-up, which the call below
    // joins if it is still running. The callback is called unchecked, so it must not be empty.
    if (const std::string name = GetCountry(); !name.empty()) return callback(name);
    Instance().UpdateUserLocation([callback](const MaybeText& name, const MaybeText& /*code*/) { callback(name); });
}

void VKCountryUtil::GetCountryCode_Callback(const OnValue& callback) {
    if (const std::string code = GetCountryCode(); !code.empty()) return callback(code);
    Instance().UpdateUserLocation([callback](const MaybeText& /*name*/, const MaybeText& code) { callback(code); });
}

std::string VKCountryUtil::StoredOrAsk(const char* key) {
    std::string value = VKPlayerPref::GetString(key);
    if (value.empty()) UpdateUserLocation();
    return value;
}

void VKCountryUtil::Initialize() {
    const std::string name = VKPlayerPref::GetString(PREF_KEY_COUNTRY_NAME);
    const std::string code = VKPlayerPref::GetString(PREF_KEY_COUNTRY_CODE);
    const bool isUnknown = name.empty() || code.empty();
    if (isUnknown) {
        Logs::Log(
            "VKCountryUtil->>Initialize->>CountryName or CountryCode is null or empty, so will fetch user location "
            "from server");
    } else {
        Logs::Log("VKCountryUtil->>Initialize->>CountryName:{}, CountryCode:{}", name, code);
    }
    if (isUnknown || CanRefreshUserCountryFromServer()) UpdateUserLocation();
}

bool VKCountryUtil::CanRefreshUserCountryFromServer() {
    const double period = GameBalancingPlugin::GetVariableValue("VK_COUNTRY_SERVER_REFRESH_DAYS", 0.0) * kMillisPerDay;
    const std::int64_t last = VKPlayerPref::GetLong(PREF_KEY_LAST_SERVER_HIT);
    const std::int64_t now = Util::LocalMillisNow();
    // A setting of 7 days makes the period 604,800,000 ms, and the last look-up must be longer ago
    // than that, not equal. A period of 0, the default, turns the refresh off; a device clock set
    // back gives a negative difference, which is not due.
    const bool isDue = period > 0 && period < static_cast<double>(now - last);
    Logs::Log(
        "VKCountryUtil->>CanRefreshUserCountryFromServer->>last: {}, current: {}, DiffFromBackend: {}, "
        "DiffInDevice: {}",
        last, now, period, now - last);
    Logs::Log("VKCountryUtil->>CanRefreshUserCountryFromServer->>result: {}", ToText(isDue));
    return isDue;
}

void VKCountryUtil::UpdateUserLocation(OnLocation callback) {
    // Queued before the flag is tested, so that the callback is answered whether a request is
    // running, starts now or cannot start. In the last case Finish must still run, or the flag
    // would stay set and block later look-ups.
    if (callback) waiting.push_back(std::move(callback));
    if (std::exchange(isRequestInProgress, true)) return;
    if (!VKHostManager::Run(RequestForUserLocation())) Finish({}, {});
}

Routine VKCountryUtil::RequestForUserLocation() {
    const Stopwatch stopwatch;
    const std::string url = ProjectManager::Current().countryUrl;
    Logs::Log("VKCountryUtil.RequestForUserLocation->>Now hitting Location API");
    if (url.empty()) Logs::Log("VKCountryUtil.RequestForUserLocation->>Country url is Null");

    std::optional<net::Headers> headers;
    // The lambda writes to a local by reference, which holds because this routine's frame lives on
    // while it awaits.
    co_await NetworkUtil::HeadRequest(
        url, [&](const auto& received) { headers = received; }, "VKCountryUtil.RequestForUserLocation()->>");
    Logs::Log("VKCountryUtil.RequestForUserLocation->>Time to hit Url: {} seconds", stopwatch.ElapsedSeconds());
    if (headers) {
        Finish(ReadHeader(*headers, "country_name", "CountryName"),
               ReadHeader(*headers, "country_code", "CountryCode"));
    } else {
        Logs::Log("VKCountryUtil.RequestForUserLocation()->>Response Headers are null");
        Finish({}, {});
    }
}

void VKCountryUtil::Finish(const MaybeText& name, const MaybeText& code) {
    if (name) {
        Logs::Log("VKCountryUtil->>SaveCountryNameInLocalCache->>Saving country: {}", *name);
        VKPlayerPref::SetString(PREF_KEY_COUNTRY_NAME, name);
    }
    if (code) {
        Logs::Log("VKCountryUtil->>SaveCountryCodeInLocalCache->>Saving CountryCode: {}", *code);
        VKPlayerPref::SetString(PREF_KEY_COUNTRY_CODE, code);
    }
    // A partial answer is stored but not stamped, so a refresh that was due stays due.
    if (name && code) VKPlayerPref::SetLong(PREF_KEY_LAST_SERVER_HIT, Util::LocalMillisNow());
    isRequestInProgress = false;
    // The flag is cleared and the queue swapped out first, because a callback may ask again: it
    // then starts a new look-up and adds to a fresh vector, not to the one being walked.
    for (const OnLocation& callback : std::exchange(waiting, {})) callback(name, code);
}

}  // namespace wick::plugins
