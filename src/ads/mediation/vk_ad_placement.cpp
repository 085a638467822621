/*
 * Answers for one placement which key a network knows it by and whether the day's cap is met. The
 * tally and its date are kept in the player's preferences under the placement's name, so copies of
 * a placement share them. A tally whose date is not today's reads as 0, so nothing has to reset it
 * at midnight.
 */
#include "ads/mediation/vk_ad_placement.h"

#include "ads/mediation/ad_monetization_manager.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/util/util.h"

namespace wick::game {
namespace {

using plugins::VKPlayerPref;

constexpr const char* kCountKey = "VK_AD_FREQUENCY_COUNT_FOR_DAYS_";
constexpr const char* kDateKey = "VK_AD_FREQUENCY_COUNT_DATE_";

std::optional<int> CapFor(const OrderedMap<int>& caps, const std::string& country) {
    std::optional<int> cap;
    for (const auto& [key, value] : caps) {
        if (!country.empty() && EqualsIgnoreCase(key, country)) cap = value;
    }
    return cap;
}

}  // namespace

std::string VKAdPlacement::GetPlacementKeyForSDK(AdSdk sdk) const {
    const auto alias = sdkPlacementKeys.find(NameOf(sdk));
    return alias == sdkPlacementKeys.end() ? name : alias->second;
}

int VKAdPlacement::DailyCap(const std::string& country) const {
    // With caps of IN 5 and others 3, "in" gives 5 and "US" gives 3. A country listed with 0 stays
    // uncapped and does not fall through to "others".
    return CapFor(frequencyPerDay, country).value_or(CapFor(frequencyPerDay, "others").value_or(0));
}

bool VKAdPlacement::IsAdFrequencyReached(const std::string& country) const {
    const int cap = DailyCap(country);
    return cap > 0 && GetFrequencyValueForDays() >= cap;
}

int VKAdPlacement::GetFrequencyValueForDays() const {
    const bool isTodays = StoredMoment(kDateKey + name).Date() == Clock::LocalNow().Date();
    return isTodays ? VKPlayerPref::GetInt(kCountKey + name) : 0;
}

void VKAdPlacement::SetFrequencyValueForDays() const {
    // Read before the date is renewed: afterwards yesterday's 7 would pass for today's and become
    // 8 instead of 1.
    const int today = GetFrequencyValueForDays();
    if (today == 0) StoreMomentNow(kDateKey + name);
    VKPlayerPref::SetInt(kCountKey + name, today + 1);
}

}  // namespace wick::game
