/*
 * Judges whether a user is seasoned enough for an advert: the country gives a tier, and the tier's
 * minimum days, minimum XP and spending range must then all be satisfied. Types other than
 * interstitials use the rewarded maps, so one country may fall into different tiers for the two
 * kinds.
 */
#include "ads/mediation/tier_wise_ad_monetization_config.h"

#include "engine/base/text.h"
#include "plugins/logs/vk_plugins_logs.h"

namespace wick::game {
namespace {

using Tier = TierWiseAdMonetizationConfig::Tier;

template <class T>
T GetValueFromDictByTier(const std::map<std::string, T>& values, Tier tier) {
    auto entry = values.find(NameOf(tier));
    if (entry == values.end()) entry = values.find(NameOf(Tier::OTHERS));
    // With no entry for OTHERS either, the result is an empty value, which sets no real limit: a
    // minimum of 0, or a range without bounds.
    return entry == values.end() ? T{} : entry->second;
}

}  // namespace

bool TierWiseAdMonetizationConfig::IsTierConditionsSatisfied(AdType type, const AdAudience& user) const {
    const Tier tier = GetUserTierBasedOnCountry(type, user.country);
    return IsMinDaysExpiredToShowAds(tier, type, user.daysSinceFirstLaunch) &&
           IsMinXPLevelExpiredToShowAds(tier, type, user.userXP) && CanShowAdToPaidUsers(type, tier, user.spendAmount);
}

bool TierWiseAdMonetizationConfig::IsMinDaysExpiredToShowAds(Tier tier, AdType type, double days) const {
    const auto& minDays = type == AdType::AD_INTERSTITIAL ? minDaysToShowInterstitialAds : minDaysToShowRewardedAds;
    // Reaching the minimum is enough: with 3, a user passes at exactly 3.0 days and not at 2.9.
    return days >= GetValueFromDictByTier(minDays, tier);
}

bool TierWiseAdMonetizationConfig::IsMinXPLevelExpiredToShowAds(Tier tier, AdType type, int userXP) const {
    const auto& minXP = type == AdType::AD_INTERSTITIAL ? minUserXPToShowInterstitialAds : minUserXPToShowRewardedAds;
    return userXP >= GetValueFromDictByTier(minXP, tier);
}

Tier TierWiseAdMonetizationConfig::GetUserTierBasedOnCountry(AdType type, const std::string& country) const {
    const auto& tiers = type == AdType::AD_INTERSTITIAL ? countriesTierForInterstitialAds : countriesTierForRewardedAds;
    // Empty names are skipped, or a blank entry would match a user whose country is unknown.
    const auto isCountry = [&](const std::string& name) { return !name.empty() && EqualsIgnoreCase(name, country); };
    for (const auto& [name, countries] : tiers) {
        // A group whose name is not a tier's still claims its countries, and they count as OTHERS.
        if (std::ranges::any_of(countries, isCountry)) return EnumFromName<Tier>(name, true).value_or(Tier::OTHERS);
    }
    return Tier::OTHERS;
}

bool TierWiseAdMonetizationConfig::CanShowAdToPaidUsers(AdType type, Tier tier, int spendAmount) const {
    const SpendingRange range = GetValueFromDictByTier(paidUserRangeToShowAds, tier);
    // A range lacking either bound is no restriction.
    if (!range.min || !range.max) return true;
    // For a range of 100 to 500, spending 50 allows every type, 100 and 500 allow rewarded videos
    // only, and 501 allows nothing.
    if (*range.min <= spendAmount && spendAmount <= *range.max) return type == AdType::AD_REWARD_VIDEO;
    return spendAmount < *range.max;
}

void TierWiseAdMonetizationConfig::VerifyConfigData() const {
    // Going through the JSON form covers whatever RECORD_FIELDS lists, so a map added there is
    // logged without a change here.
    const JsonValue maps = ToJson(*this);
    for (const auto& [name, map] : maps.AsObject()) {
        plugins::Logs::Log("TierWiseAdMonetizationConfig->>{} is absent: {}", name, ToText(map.AsObject().empty()));
    }
}

}  // namespace wick::game
