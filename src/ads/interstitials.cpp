#include "ads/interstitials.h"

#include "ads/vk_ad_support_manager.h"
#include "plugins/plugins.h"

namespace wick::game {

void RequestInterstitial(const std::string& placement) {
    if (VKAdSupportManager::IsInterstitialAvailable(placement)) {
        plugins::VKPluginsLogs::Log("#### Requesting interstitial " + placement);
        VKAdSupportManager::ShowInterstitialAd(placement);
    } else {
        plugins::VKPluginsLogs::Log("#### NoAdAvavaliable: " + placement);
    }
}

}  // namespace wick::game
