/*
 * Asks once whether the placement has an interstitial, uses that one answer to choose the log
 * line, and goes on to show the advert only when the answer was yes.
 */
#include "ads/interstitials.h"

#include "ads/vk_ad_support_manager.h"
#include "plugins/plugins.h"

namespace wick::game {

void RequestInterstitial(const std::string& placement) {
    RequestInterstitial(placement, "#### Requesting interstitial " + placement, "#### NoAdAvavaliable: " + placement);
}

void RequestInterstitial(const std::string& placement, const std::string& whenShown, const std::string& whenNot) {
    const bool available = VKAdSupportManager::IsInterstitialAvailable(placement);
    plugins::VKPluginsLogs::Log(available ? whenShown : whenNot);
    if (available) VKAdSupportManager::ShowInterstitialAd(placement);
}

}  // namespace wick::game
