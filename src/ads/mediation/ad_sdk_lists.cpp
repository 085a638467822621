/*
 * Reads lists of names from the mediation's JSON and turns them into networks, dropping entries
 * that do not fit instead of failing. The default order is filtered by the enabled list, which is
 * read afresh on each call.
 */
#include "ads/mediation/ad_sdk_lists.h"

#include <algorithm>

#include "engine/base/text.h"
#include "plugins/logs/vk_plugins_logs.h"

namespace wick::game {
namespace {

using plugins::Logs;

std::vector<AdSdk> ReadNetworks(const JsonValue& file, const std::string& key) {
    std::vector<AdSdk> networks;
    for (const std::string& name : ReadNames(file, key)) {
        const auto sdk = EnumFromName<AdSdk>(ToUpper(name));
        // The first mention keeps its place, so "pokkt, FYBER, Pokkt" gives POKKT, then FYBER.
        if (sdk && std::ranges::count(networks, *sdk) == 0) networks.push_back(*sdk);
    }
    return networks;
}

}  // namespace

std::vector<std::string> ReadNames(const JsonValue& file, const std::string& key) {
    std::vector<std::string> names;
    if (!file[key].IsArray()) return names;
    for (const JsonValue& entry : file[key].AsArray()) {
        // An entry that is not text is skipped alone, and the rest of the list still counts.
        if (entry.IsString()) names.push_back(entry.AsString());
    }
    Logs::Log("AdMediationConfig->>{}: {}", key, Join(names, ", "));
    return names;
}

std::vector<AdSdk> ReadEnabledAdSdks(const JsonValue& file) {
    std::vector<AdSdk> enabled = ReadNetworks(file, "enabledAdSdk");
    if (enabled.empty()) Logs::Log("AdMediationConfig->>No network is enabled");
    return enabled;
}

std::vector<AdSdk> ReadDefaultSdkOrder(const JsonValue& file, AdType type) {
    const std::vector<AdSdk> enabled = ReadEnabledAdSdks(file);
    std::vector<AdSdk> order = ReadNetworks(file, type == AdType::AD_INTERSTITIAL ? "defaultSdkOrderForInterstitialAds"
                                                                                  : "defaultSdkOrderForVideoRewardAds");
    // Erasing keeps the file's order among the networks that remain. When none is enabled, the
    // result is empty.
    std::erase_if(order, [&](AdSdk sdk) {
        const bool isDisabled = std::ranges::count(enabled, sdk) == 0;
        if (isDisabled) Logs::Log("AdMediationConfig->>{} is disabled", sdk);
        return isDisabled;
    });
    return order;
}

}  // namespace wick::game
