#pragma once

#include <map>
#include <memory>

#include "ads/ad_request_info.h"
#include "ads/mediation/tier_wise_ad_monetization_config.h"
#include "ads/mediation/vk_ad_placement.h"

namespace wick::game {

/// How long an interstitial must wait. Each figure has to be exceeded.
struct AdMonetizationKeys {
    int interstitialDelayOnConsecutiveLaunch = 0;  // launches
    int interstitialDelayInSec = 0;
    int interstitialDelayOnRewardedAdsInSec = 0;
    int interstitialDelayAfterLaunchInSec = 0;

    RECORD_FIELDS(interstitialDelayOnConsecutiveLaunch, interstitialDelayInSec, interstitialDelayOnRewardedAdsInSec,
                  interstitialDelayAfterLaunchInSec)
};

/// The mediation's file. Networks are named as in AdSdk, and countries in these lists by their codes.
struct AdMediationConfig {
    using Names = std::vector<std::string>;

    static constexpr const char* kFileName = "vk_ad_mediation_config.txt";
    static constexpr int kDefaultSafeAge = 13;

    /// None when the text does not parse.
    static std::shared_ptr<AdMediationConfig> CreateInstance(const std::string& text);
    /// Replaces the held configuration. A text that does not parse leaves none, which switches adverts off.
    static void Initialize(const std::string& configFileData);
    static std::shared_ptr<AdMediationConfig> GetInstance();
    /// From the held configuration, or else from the packed file.
    static std::string GetConfigKeyForSDK(const std::string& key, const std::string& defaultValue);

    /// Whatever the letter case. Null when there is none.
    VKAdPlacement* GetPlacementInfo(const std::string& placement);
    const Names& DefaultOrder(AdType type) const;

    /// The whole rule for a network. A country list that is not empty decides without `enabledAdSdk`.
    bool Allows(AdSdk sdk, float currentAge, const std::string& countryCode) const;
    bool IsSDKEnabledForCountry(AdSdk sdk, const std::string& countryCode) const;
    /// An age of -1 is unknown, and never a child's.
    bool IsSDKNotEnabledForChildren(AdSdk sdk, float currentAge) const;
    bool NamesAsEnabled(AdSdk sdk) const;

    /// For the log, so without the values of `sdkKeys`.
    std::string ToString() const;

    bool shouldDisableAdSdksForAllCountries = false;
    int safeAgeForChildren = kDefaultSafeAge;
    Names sdkNotAllowedForChildrenList;  // in lower case
    Names enabledCountryList, disabledCountryList;
    Names enabledAdSdk, defaultSdkOrderForVideoRewardAds, defaultSdkOrderForInterstitialAds;
    std::map<std::string, std::string> sdkKeys;
    std::optional<AdMonetizationKeys> adMonetizationKeys;
    std::map<std::string, Names> enableAdSdkForCountry, disableAdSdkForCountry;
    std::vector<VKAdPlacement> placements;
    TierWiseAdMonetizationConfig tierWiseAdMonetizationConfig;

    RECORD_FIELDS(shouldDisableAdSdksForAllCountries, safeAgeForChildren, sdkNotAllowedForChildrenList,
                  enabledCountryList, disabledCountryList, enabledAdSdk, defaultSdkOrderForVideoRewardAds,
                  defaultSdkOrderForInterstitialAds, sdkKeys, adMonetizationKeys, enableAdSdkForCountry,
                  disableAdSdkForCountry, placements, tierWiseAdMonetizationConfig)
};

}  // namespace wick::game
