#pragma once

#include <string>

#include "ads/ad_request_info.h"

namespace wick::game {

/// The game's way to rewarded videos and interstitials, by placement name. All sound is paused while one is up.
/// Showing an advert that is not available does nothing and calls nothing back, so ask first.
class VKAdSupportManager {
public:
    static constexpr const char* VIDEO_REWARD_FREE_ENERGY = "FreeEnergy";
    static constexpr const char* VIDEO_REWARD_FREE_COINS = "Free_Coins";
    static constexpr const char* VIDEO_REWARD_CHALLENGES = "Challenges";
    static constexpr const char* VIDEO_REWARD_FREE_SPIN = "Free_Spin";
    static constexpr const char* VIDEO_REWARD_STADIUM_SELECTION = "Stadium_Selection";
    static constexpr const char* VIDEO_REWARD_RETRY_CHALLENGE = "Retry_Challenge";
    static constexpr const char* VIDEO_REWARD_UNLOCK_CHALLENGE = "Unlock_Challenge";
    static constexpr const char* VIDEO_REWARD_UNLOCK_OVERS = "Unlock_Overs";

    static bool IsVideoAvailable(const std::string& placement);
    static bool IsInterstitialAvailable(const std::string& placement);

    /// Without a callback, OnAdResult takes the outcome.
    static void ShowVideoRewardAd(const std::string& placement, OnAdRequestResult callback = {});
    /// Also does nothing once adverts are removed, or within the game's interval for the placement.
    static void ShowInterstitialAd(const std::string& placement, OnAdRequestResult callback = {});
    /// The delay is in game time.
    static void ShowInterstitialAd_Delay(const std::string& placement, float delay, OnAdRequestResult callback = {});
    static void PreloadVideoRewardAd(const std::string& placement, const OnAdRequestResult& callback = {});
    static void PreloadInterstitialAd(const std::string& placement, const OnAdRequestResult& callback = {});

    /// Pays the network's own reward amount through the game manager.
    static void OnAdResult(const AdRequestInfo& info);
    static void ReleaseReward(const std::string& currency, double value);
    static void ReleaseReward(const std::string& category, int value);
};

}  // namespace wick::game
