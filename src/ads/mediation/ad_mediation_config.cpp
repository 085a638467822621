/*
 * Parses the mediation's JSON into the configuration held for the run and answers which networks
 * may run. Initialize swaps the held pointer, while GetInstance shares ownership, so a caller in
 * the middle of its work keeps the configuration it started with. Letter case is settled once in
 * CreateInstance, because the later comparisons of network names are exact.
 */
#include "ads/mediation/ad_mediation_config.h"

#include "engine/base/journal.h"
#include "plugins/remote/game_balancing_plugin.h"
#include "plugins/util/json_helper.h"

namespace wick::game {
namespace {

using plugins::Logs;
using Held = std::shared_ptr<AdMediationConfig>;

// The match is exact, so callers must bring the name in the letter case the list uses.
bool Holds(const AdMediationConfig::Names& names, const std::string& name) {
    return std::ranges::count(names, name) > 0;
}

AdMediationConfig::Names CountriesOf(const std::map<std::string, AdMediationConfig::Names>& lists, AdSdk sdk) {
    const auto entry = lists.find(NameOf(sdk));
    return entry == lists.end() ? AdMediationConfig::Names() : entry->second;
}

}  // namespace

Held AdMediationConfig::CreateInstance(const std::string& text) {
    auto config = std::make_shared<AdMediationConfig>();
    try {
        const JsonValue json = JsonValue::Parse(text);
        // The result is dropped: the call matters only for rejecting a text whose top level is not
        // an object, such as a bare list.
        json.AsObject();
        ReadJson(json, *config);
    } catch (const JsonError&) {
        // The reader's message quotes the text, which may be a key.
        Log::Warning("{} is damaged, so there will be no adverts", kFileName);
        return nullptr;
    }
    if (config->safeAgeForChildren <= 0) config->safeAgeForChildren = kDefaultSafeAge;
    // NamesAsEnabled compares with the enum's names, so "Fyber" in the file has to become "FYBER".
    // The keys of the per-country maps are not converted and must already be in upper case.
    for (Names* names : {&config->enabledAdSdk, &config->defaultSdkOrderForVideoRewardAds,
                         &config->defaultSdkOrderForInterstitialAds}) {
        for (std::string& name : *names) name = ToUpper(name);
    }
    return config;
}

void AdMediationConfig::Initialize(const std::string& configFileData) {
    PerRun<Held>() = CreateInstance(configFileData);
    if (GetInstance()) Logs::Log("AdMediationConfig->>{}", GetInstance()->ToString());
}

Held AdMediationConfig::GetInstance() {
    return PerRun<Held>();
}

std::string AdMediationConfig::GetConfigKeyForSDK(const std::string& key, const std::string& defaultValue) {
    const Held held = GetInstance();
    if (!held) return defaultValue;
    if (held->sdkKeys.contains(key)) return held->sdkKeys.at(key);
    // Reached only when a configuration is held but lacks the key. The packed file is parsed anew
    // each time, and a missing one counts as an empty object, which leads to the default value.
    const Held packed = CreateInstance(plugins::GameBalancingPlugin::GetDefaultFileData(kFileName).value_or("{}"));
    if (!packed || !packed->sdkKeys.contains(key)) return defaultValue;
    Logs::Log("AdMediationConfig->>{} is taken from the default file", key);
    return packed->sdkKeys.at(key);
}

// The pointer leads into `placements`, so it is good only while this configuration lives and that
// vector is unchanged.
VKAdPlacement* AdMediationConfig::GetPlacementInfo(const std::string& placement) {
    const auto found = std::ranges::find_if(
        placements, [&](const VKAdPlacement& entry) { return EqualsIgnoreCase(entry.name, placement); });
    return found == placements.end() ? nullptr : &*found;
}

const AdMediationConfig::Names& AdMediationConfig::DefaultOrder(AdType type) const {
    return type == AdType::AD_INTERSTITIAL ? defaultSdkOrderForInterstitialAds : defaultSdkOrderForVideoRewardAds;
}

bool AdMediationConfig::Allows(AdSdk sdk, float currentAge, const std::string& countryCode) const {
    if (shouldDisableAdSdksForAllCountries) return false;
    if (!IsSDKEnabledForCountry(sdk, countryCode) || IsSDKNotEnabledForChildren(sdk, currentAge)) return false;
    // If both lists are filled, only this one counts. With "IN" alone in it, a user in "US" is
    // refused even when `enabledAdSdk` names the network.
    if (!enabledCountryList.empty()) return Holds(enabledCountryList, countryCode);
    if (!disabledCountryList.empty()) return !Holds(disabledCountryList, countryCode);
    return NamesAsEnabled(sdk);
}

bool AdMediationConfig::IsSDKEnabledForCountry(AdSdk sdk, const std::string& countryCode) const {
    const Names only = CountriesOf(enableAdSdkForCountry, sdk);
    // A network's own enabling list, when not empty, makes its disabling list irrelevant.
    return only.empty() ? !Holds(CountriesOf(disableAdSdkForCountry, sdk), countryCode) : Holds(only, countryCode);
}

bool AdMediationConfig::IsSDKNotEnabledForChildren(AdSdk sdk, float currentAge) const {
    // With a safe age of 13, 12.9 is a child's age and 13 is not.
    const bool isChild = currentAge >= 0 && currentAge < static_cast<float>(safeAgeForChildren);
    return isChild && Holds(sdkNotAllowedForChildrenList, ToLower(NameOf(sdk)));
}

bool AdMediationConfig::NamesAsEnabled(AdSdk sdk) const {
    return Holds(enabledAdSdk, NameOf(sdk));
}

std::string AdMediationConfig::ToString() const {
    // The keys are masked in a copy, so the real ones stay usable.
    AdMediationConfig masked = *this;
    for (auto& [key, value] : masked.sdkKeys) value = Journal::kMasked;
    return plugins::JsonHelper::SerializeObject(masked);
}

}  // namespace wick::game
