/*
 * Shows a rewarded advert and pays out from its callback, or tells the player why there is none to
 * show.
 */
#include "core/rewarded_video.h"

#include <utility>

#include "ads/ad_request_info.h"
#include "ads/vk_ad_support_manager.h"
#include "core/navigation.h"

namespace wick::game {

void ShowRewardedVideo(const std::string& placement, std::function<void()> reward) {
    // The callback owns the reward, so it stays valid however late the answer comes.
    VKAdSupportManager::ShowVideoRewardAd(placement, [reward = std::move(reward)](const AdRequestInfo& request) {
        if (request.IsRequestSuccessfull() && request.ShouldReleaseReward()) reward();
    });
}

void ShowRewardedVideoOrExplain(const std::string& placement, std::function<void()> reward) {
    // Without an advert the reward is dropped and never runs.
    if (VKAdSupportManager::IsVideoAvailable(placement)) return ShowRewardedVideo(placement, std::move(reward));
    ToastNoVideo();
    ShowMessage(IsOnline() ? "Ads Not Available" : "Please check your internet connection");
}

}  // namespace wick::game
