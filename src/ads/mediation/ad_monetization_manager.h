#pragma once

#include <string>

#include "ads/ad_request_info.h"
#include "engine/base/date_time.h"

namespace wick::game {

struct AdMediationConfig;
struct VKAdPlacement;

/// Moments are stored as local wall-clock milliseconds, in text. One that was never stored is the start of 1970.
DateTime StoredMoment(const std::string& key);
void StoreMomentNow(const std::string& key);

/// The stored history of launches and adverts, and the gates that read it.
class AdMonetizationManager {
public:
    /// Counts this launch and notes when it began. Once a run.
    static void BeginSession();
    static int GetUserSessionCount();
    static DateTime GetFirstLaunchDate();
    /// A show has been handed to a network, whatever will come of it.
    static void NoteShown(AdType type);

    /// The tier, then the delays, then the daily cap.
    static bool CheckAllMonetizationCondition(const AdMediationConfig& config, const VKAdPlacement& placement,
                                              AdType type, int spendAmount, int userXP);
    static bool CheckTierWiseAdMonetization(const AdMediationConfig& config, AdType type, int spendAmount, int userXP);
    /// The delays, which hold back interstitials only.
    static bool CheckAdMonetizationConditions(const AdMediationConfig& config, AdType type);
};

}  // namespace wick::game
