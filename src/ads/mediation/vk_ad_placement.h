#pragma once

#include <map>
#include <string>
#include <vector>

#include "ads/ad_request_info.h"
#include "engine/base/record.h"

namespace wick::game {

/// A named place in the game where an advert may show.
struct VKAdPlacement {
    /// The name under which that network knows this placement.
    std::string GetPlacementKeyForSDK(AdSdk sdk) const;

    /// The daily cap for a country's name, or else for "others". 0 is no cap.
    int DailyCap(const std::string& country) const;
    bool IsAdFrequencyReached(const std::string& country) const;
    /// How many adverts have succeeded here today.
    int GetFrequencyValueForDays() const;
    /// Counts one more.
    void SetFrequencyValueForDays() const;

    std::string name;
    std::string rewardCurrency;
    int rewardQuantity = 0;
    OrderedMap<int> frequencyPerDay;
    std::vector<std::string> sdkOrder;
    std::map<std::string, std::string> sdkPlacementKeys;  // by upper-case network name

    RECORD_FIELDS(name, rewardCurrency, rewardQuantity, frequencyPerDay, sdkOrder, sdkPlacementKeys)
};

}  // namespace wick::game
