/*
 * Keeps the history of launches and shown adverts in the preferences and decides from it whether
 * an advert may be requested. BeginSession and NoteShown write the moments, and the checks compare
 * them with the local clock. BeginSession should run before any check, since the launch count and
 * the delay after launch rest on what it stores.
 */
#include "ads/mediation/ad_monetization_manager.h"

#include "ads/mediation/ad_mediation_config.h"
#include "plugins/network/vk_country_util.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/remote/game_balancing_plugin.h"

namespace wick::game {
namespace {

using plugins::VKPlayerPref;

constexpr const char* kSessionCount = "vk_ad_monetization_user_session_count";
constexpr const char* kSessionStart = "vk_ad_monetization_session_start_time";
constexpr const char* kLastRewarded = "vk_ad_monetization_last_rewarded_shown_time";
constexpr const char* kLastInterstitial = "vk_ad_monetization_last_interstitial_shown_time";
constexpr const char* kFirstLaunch = "VK_Ad_First_Launch_Date";
constexpr double kSecondsPerDay = 86'400;

// A moment never stored lies in 1970, so the result is huge and a delay after an advert that was
// never shown counts as over.
double SecondsSince(const char* momentKey) {
    return Clock::LocalNow().SecondsSince(StoredMoment(momentKey));
}

// A remote variable, when it is not empty, overrides the detected country for both the tiers and
// the daily cap.
std::string CountryName() {
    const plugins::MaybeText forced = plugins::GameBalancingPlugin::GetVariableValue("VK_AD_COUNTRY_TEMP");
    return plugins::IsEmpty(forced) ? plugins::VKCountryUtil::GetCountry() : *forced;
}

// Hands back its argument, so gates can be chained with && and the log names just the first one
// that refused.
bool Passes(bool passes, const char* gate) {
    if (!passes) plugins::Logs::Log("AdMediationManager->>No advert, because of {}", gate);
    return passes;
}

}  // namespace

DateTime StoredMoment(const std::string& key) {
    return plugins::Util::GetDateFromMillis(VKPlayerPref::GetString(key));
}

void StoreMomentNow(const std::string& key) {
    VKPlayerPref::SetString(key, ToText(plugins::Util::LocalMillisNow()));
}

void AdMonetizationManager::BeginSession() {
    StoreMomentNow(kSessionStart);
    // Each call adds one, so a second call in a run would count the launch twice.
    VKPlayerPref::SetInt(kSessionCount, GetUserSessionCount() + 1);
    // Written only while empty: the days since the first launch are counted from this moment for
    // good.
    if (VKPlayerPref::GetString(kFirstLaunch).empty()) StoreMomentNow(kFirstLaunch);
}

int AdMonetizationManager::GetUserSessionCount() {
    return VKPlayerPref::GetInt(kSessionCount);
}

DateTime AdMonetizationManager::GetFirstLaunchDate() {
    // Before anything is stored the answer is now, which makes the user zero days old; the 1970
    // fallback would satisfy any realistic minimum of days.
    return VKPlayerPref::GetString(kFirstLaunch).empty() ? Clock::LocalNow() : StoredMoment(kFirstLaunch);
}

void AdMonetizationManager::NoteShown(AdType type) {
    // Every type other than an interstitial is noted as a rewarded advert.
    StoreMomentNow(type == AdType::AD_INTERSTITIAL ? kLastInterstitial : kLastRewarded);
}

bool AdMonetizationManager::CheckAllMonetizationCondition(const AdMediationConfig& config,
                                                          const VKAdPlacement& placement, AdType type, int spendAmount,
                                                          int userXP) {
    return CheckTierWiseAdMonetization(config, type, spendAmount, userXP) &&
           CheckAdMonetizationConditions(config, type) &&
           Passes(!placement.IsAdFrequencyReached(CountryName()), "the daily cap");
}

bool AdMonetizationManager::CheckTierWiseAdMonetization(const AdMediationConfig& config, AdType type, int spendAmount,
                                                        int userXP) {
    const DateTime firstLaunch = GetFirstLaunchDate();
    // Days are fractional: 36 hours is 129,600 / 86,400 = 1.5, which meets a minimum of 1 but not
    // of 2.
    const AdAudience user{CountryName(), Clock::LocalNow().SecondsSince(firstLaunch) / kSecondsPerDay, spendAmount,
                          userXP};
    return Passes(config.tierWiseAdMonetizationConfig.IsTierConditionsSatisfied(type, user), "the user's tier");
}

bool AdMonetizationManager::CheckAdMonetizationConditions(const AdMediationConfig& config, AdType type) {
    // A file without `adMonetizationKeys` sets no delays at all.
    if (type != AdType::AD_INTERSTITIAL || !config.adMonetizationKeys) return true;
    const AdMonetizationKeys& keys = *config.adMonetizationKeys;
    // The comparison is strict and the count includes the current launch: with a figure of 2, the
    // first two launches are refused and the third passes.
    return Passes(GetUserSessionCount() > keys.interstitialDelayOnConsecutiveLaunch, "too few launches") &&
           Passes(SecondsSince(kSessionStart) > keys.interstitialDelayAfterLaunchInSec, "the delay after launch") &&
           Passes(SecondsSince(kLastRewarded) > keys.interstitialDelayOnRewardedAdsInSec, "a recent video") &&
           Passes(SecondsSince(kLastInterstitial) > keys.interstitialDelayInSec, "a recent interstitial");
}

}  // namespace wick::game
