#pragma once

#include <set>

#include "ads/vk_ad_sdk.h"

namespace wick::game {

struct PokktNotice;

/// The adapter of the network that caches an advert for each placement, which it calls a screen id. Nothing is cached
/// until it is asked for, so the first question about a placement is answered no.
class VKPokktManager final : public VKAdSDK {
public:
    static void Initialize();

    void PreloadVideoAd(const std::string& placement) override { PreloadAd(placement); }
    void PreloadInterstitialAds(const std::string& placement) override { PreloadAd(placement); }
    void ShowVideoAd(const std::string& placement) override { Show(AdType::AD_REWARD_VIDEO, placement); }
    void ShowInterstitialAds(const std::string& placement) override { Show(AdType::AD_INTERSTITIAL, placement); }
    bool IsRewardVideoAvailable(const std::string& placement) override { return IsCachedOrAsk(placement); }
    bool IsInterstitialAvailable(const std::string& placement) override { return IsCachedOrAsk(placement); }

private:
    void OnCreate() override { RegisterAs(AdSdk::POKKT); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    void PreloadAd(const std::string& screenId);
    bool IsCachedOrAsk(const std::string& screenId);
    void Show(AdType type, const std::string& screenId);
    void OnNotice(const PokktNotice& notice);
    void OnNoticeOfShow(const PokktNotice& notice);

    // Screen ids whose advert can be shown, and those whose caching has been asked and not yet answered.
    std::set<std::string> adCachedStatusDict, adCacheProgressDict;
    std::string shownScreenId;
};

}  // namespace wick::game
