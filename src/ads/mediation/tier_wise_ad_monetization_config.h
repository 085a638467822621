#pragma once

#include <map>
#include <string>
#include <vector>

#include "ads/ad_request_info.h"
#include "engine/base/record.h"

namespace wick::game {

/// What the tiers ask about a user.
struct AdAudience {
    std::string country;  // its name
    double daysSinceFirstLaunch = 0;
    int spendAmount = 0;
    int userXP = 0;
};

/// Groups countries into tiers, and says for each how seasoned a user must be to see adverts. Every map is keyed by
/// a tier's name, and a tier without an entry takes that of OTHERS.
struct TierWiseAdMonetizationConfig {
    NESTED_ENUM(Tier, TIER_1, TIER_2, TIER_3, TIER_4, TIER_5, TIER_6, TIER_7, TIER_8, TIER_9, TIER_10, OTHERS);

    struct SpendingRange {
        std::optional<int> min, max;

        RECORD_FIELDS(min, max)
    };

    bool IsTierConditionsSatisfied(AdType type, const AdAudience& user) const;
    /// The first tier in the file that lists the country.
    Tier GetUserTierBasedOnCountry(AdType type, const std::string& country) const;
    bool IsMinDaysExpiredToShowAds(Tier tier, AdType type, double days) const;
    bool IsMinXPLevelExpiredToShowAds(Tier tier, AdType type, int userXP) const;
    /// Below the range all adverts show, within it only rewarded ones, and above it none.
    bool CanShowAdToPaidUsers(AdType type, Tier tier, int spendAmount) const;
    /// Logs which of the maps hold nothing.
    void VerifyConfigData() const;

    OrderedMap<std::vector<std::string>> countriesTierForRewardedAds, countriesTierForInterstitialAds;
    std::map<std::string, int> minDaysToShowInterstitialAds, minDaysToShowRewardedAds;
    std::map<std::string, int> minUserXPToShowInterstitialAds, minUserXPToShowRewardedAds;
    std::map<std::string, SpendingRange> paidUserRangeToShowAds;

    RECORD_FIELDS(countriesTierForRewardedAds, countriesTierForInterstitialAds, minDaysToShowInterstitialAds,
                  minDaysToShowRewardedAds, minUserXPToShowInterstitialAds, minUserXPToShowRewardedAds,
                  paidUserRangeToShowAds)
};

}  // namespace wick::game
