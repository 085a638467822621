/*
 * Checks the rules that decide whether an advert may be shown: country and age per network, the
 * order of networks, the tiers of countries, the delays since earlier events and the daily cap.
 * The first tests parse small JSON texts and ask the gate directly. The AdHistory tests also need
 * a started library and a virtual clock, as delays and caps depend on what was shown and when.
 */
#include "ads/mediation/ad_mediation_config.h"
#include "ads/mediation/ad_monetization_manager.h"
#include "ads/mediation/ad_sdk_lists.h"
#include "support/test_library.h"

namespace wick::test {
namespace {

using namespace game;
using enum AdType;

AdMediationConfig Config(const std::string& members) {
    return *AdMediationConfig::CreateInstance("{" + members + "}");
}

TEST(AdGates, ANetworkRunsOnlyWhereCountryAndAgeAllowIt) {
    // The rows all ask about the same network. A missing list of enabled networks bars nothing, an
    // enabled country beats a disabled one, and a network's own country lists follow the same
    // order. For children, 12.9 is too young even with a safe age of 0, 13 is old enough, and -1
    // does not count as a child's age.
    const struct {
        const char* rules;
        float age;
        const char* country;
        bool allowed;
    } cases[] = {
        {R"("enabledAdSdk": ["zapr"])", 30, "", true},
        {R"("enabledAdSdk": ["POKKT"])", 30, "", false},
        {R"("enabledAdSdk": ["ZAPR"], "shouldDisableAdSdksForAllCountries": true)", 30, "IN", false},
        {R"("enabledAdSdk": ["ZAPR"], "enabledCountryList": ["IN"])", 30, "US", false},
        {R"("enabledCountryList": ["IN"], "disabledCountryList": ["IN"])", 30, "IN", true},
        {R"("enabledAdSdk": ["ZAPR"], "disabledCountryList": ["IN"])", 30, "IN", false},
        {R"("disabledCountryList": ["IN"])", 30, "US", true},
        {R"("enabledAdSdk": ["ZAPR"], "disableAdSdkForCountry": {"ZAPR": ["IN"]})", 30, "IN", false},
        {R"("enabledAdSdk": ["ZAPR"], "enableAdSdkForCountry": {"ZAPR": ["IN"]})", 30, "US", false},
        {R"("enabledAdSdk": ["ZAPR"], "disableAdSdkForCountry": {"ZAPR": ["IN"]}, "enableAdSdkForCountry": {"ZAPR": ["IN"]})",
         30, "IN", true},
        {R"("enabledAdSdk": ["ZAPR"], "sdkNotAllowedForChildrenList": ["zapr"], "safeAgeForChildren": 0)", 12.9f, "",
         false},
        {R"("enabledAdSdk": ["ZAPR"], "sdkNotAllowedForChildrenList": ["zapr"])", 13, "", true},
        {R"("enabledAdSdk": ["ZAPR"], "sdkNotAllowedForChildrenList": ["zapr"])", -1, "", true},
        {R"("enabledAdSdk": ["ZAPR"], "sdkNotAllowedForChildrenList": ["ZAPR"])", 8, "", true},
    };
    for (const auto& [rules, age, country, allowed] : cases) {
        EXPECT_EQ(Config(rules).Allows(AdSdk::ZAPR, age, country), allowed)
            << rules << " at " << age << " in " << country;
    }
}

using AdSdkLists = Library;

TEST_F(AdSdkLists, AnOrderKeepsEachEnabledNetworkOnce) {
    const JsonValue file = JsonValue::Parse(R"({"enabledAdSdk": ["zapr", "Pokkt", "unheard of"],
        "defaultSdkOrderForVideoRewardAds": ["POKKT", "ironsource", "Zapr", "pokkt", 7]})");
    EXPECT_EQ(ReadEnabledAdSdks(file), (std::vector{AdSdk::ZAPR, AdSdk::POKKT}));
    // Upper and lower case are alike here. The second name goes because it is not enabled, the
    // fourth as a duplicate and the 7 because it is no name.
    EXPECT_EQ(ReadDefaultSdkOrder(file, AD_REWARD_VIDEO), (std::vector{AdSdk::POKKT, AdSdk::ZAPR}));
    EXPECT_TRUE(ReadDefaultSdkOrder(file, AD_INTERSTITIAL).empty());
}

TEST(AdGates, TheFirstTierThatListsTheCountryDecidesAndOthersFillsItsGaps) {
    const auto tiers = FromJsonText<TierWiseAdMonetizationConfig>(R"({
        "countriesTierForRewardedAds": {"TIER_2": ["India"], "TIER_1": ["india", "Chad"], "TIER_3": ["Peru"]},
        "countriesTierForInterstitialAds": {"TIER_1": ["Chad"]},
        "minDaysToShowRewardedAds": {"TIER_1": 0, "TIER_2": 5, "OTHERS": 2},
        "minUserXPToShowInterstitialAds": {"OTHERS": 3},
        "minDaysToShowInterstitialAds": {},
        "paidUserRangeToShowAds": {"TIER_1": {"min": 10, "max": 100}, "TIER_3": {"max": 1}}})");
    // India stands in two rewarded tiers; TIER_2 comes first in the file, so 5 days are needed,
    // not 0. Peru's tier has no day limit and takes the 2 of OTHERS. The paid range of TIER_1 is
    // used from both ends: 10 stops an interstitial, 101 a rewarded video.
    const struct {
        AdType type;
        AdAudience user;
        bool passes;
    } cases[] = {
        {AD_REWARD_VIDEO, {"INDIA", 4.9}, false},
        {AD_REWARD_VIDEO, {"INDIA", 5}, true},
        {AD_REWARD_VIDEO, {"PERU", 1.9}, false},
        {AD_REWARD_VIDEO, {"PERU", 2, 500}, true},
        {AD_REWARD_VIDEO, {"", 1}, false},
        {AD_REWARD_VIDEO, {"CHAD", -0.1}, false},
        {AD_INTERSTITIAL, {"INDIA", 0, 0, 2}, false},
        {AD_INTERSTITIAL, {"CHAD", 0, 9, 3}, true},
        {AD_INTERSTITIAL, {"CHAD", 0, 10, 3}, false},
        {AD_REWARD_VIDEO, {"CHAD", 0, 100}, true},
        {AD_REWARD_VIDEO, {"CHAD", 0, 101}, false},
    };
    for (int row = 0; const auto& [type, user, passes] : cases) {
        EXPECT_EQ(tiers.IsTierConditionsSatisfied(type, user), passes) << "row " << row;
        ++row;
    }
}

using AdHistory = Library;

TEST_F(AdHistory, AnInterstitialWaitsUntilEachDelayIsExceeded) {
    Start();
    AdMonetizationManager::BeginSession();
    Clock::AdvanceVirtual(30);
    AdMonetizationManager::NoteShown(AD_REWARD_VIDEO);
    Clock::AdvanceVirtual(20);
    AdMonetizationManager::NoteShown(AD_INTERSTITIAL);
    Clock::AdvanceVirtual(10);

    // What has been reached by now: 30 + 20 + 10 = 60 seconds since the launch, 20 + 10 = 30 since
    // the rewarded video and 10 since the interstitial, all in the first session.
    const std::pair<int AdMonetizationKeys::*, int> soFar[] = {
        {&AdMonetizationKeys::interstitialDelayOnConsecutiveLaunch, 1},
        {&AdMonetizationKeys::interstitialDelayAfterLaunchInSec, 60},
        {&AdMonetizationKeys::interstitialDelayOnRewardedAdsInSec, 30},
        {&AdMonetizationKeys::interstitialDelayInSec, 10},
    };
    for (const auto& [delay, reached] : soFar) {
        SCOPED_TRACE(reached);
        AdMediationConfig config{.adMonetizationKeys = AdMonetizationKeys()};
        const auto passes = [&](AdType type) {
            return AdMonetizationManager::CheckAllMonetizationCondition(config, {}, type, 0, 0);
        };
        (*config.adMonetizationKeys).*delay = reached - 1;
        // A delay must be exceeded, not just met: 60 seconds pass a delay of 59 but not one of 60.
        EXPECT_TRUE(passes(AD_INTERSTITIAL));
        (*config.adMonetizationKeys).*delay = reached;
        EXPECT_FALSE(passes(AD_INTERSTITIAL));
        // These delays hold back interstitials, not rewarded videos.
        EXPECT_TRUE(passes(AD_REWARD_VIDEO));
    }
}

TEST_F(AdHistory, ADailyCapIsTheCountrysOwnAndEndsAtMidnight) {
    const VKAdPlacement placement{.name = "Spot", .frequencyPerDay = {{"INDIA", 3}, {"Peru", 0}, {"Others", 2}}};
    Start();
    placement.SetFrequencyValueForDays();
    placement.SetFrequencyValueForDays();
    Start();
    // Two showings are counted, and the count outlives the second Start. India's 3 is not yet met,
    // Peru's 0 means no cap, and Chad and the empty country fall under Others with 2.
    for (const auto& [country, reached] : {std::pair{"india", false}, {"PERU", false}, {"CHAD", true}, {"", true}}) {
        EXPECT_EQ(placement.IsAdFrequencyReached(country), reached) << country;
    }
    // Moves the clock to the next local midnight, from where the count starts again.
    Clock::AdvanceVirtual(Clock::LocalNow().Date().AddDays(1).SecondsSince(Clock::LocalNow()));
    EXPECT_FALSE(placement.IsAdFrequencyReached(""));
    placement.SetFrequencyValueForDays();
    EXPECT_EQ(placement.GetFrequencyValueForDays(), 1);
}

}  // namespace
}  // namespace wick::test
