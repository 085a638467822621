#pragma once

#include "ads/vk_ad_sdk.h"

namespace wick::game {

struct ZaprNotice;

/// The adapter of the network that has one interstitial and one video, whatever the placement. After an error it
/// loads again only when it is next asked to show or preload.
class VKZaprManager final : public VKAdSDK {
public:
    static void Initialize();
    static void destroyZaprPlugins();

    void PreloadVideoAd(const std::string& placement) override;
    void ShowVideoAd(const std::string& placement) override;
    void PreloadInterstitialAds(const std::string& placement) override;
    void ShowInterstitialAds(const std::string& placement) override;
    bool IsRewardVideoAvailable(const std::string& /*placement*/) override { return isRewardVideoAvailable; }
    bool IsInterstitialAvailable(const std::string& /*placement*/) override { return isInterstitialAvailable; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnNotice(const ZaprNotice& notice);
    void loadInterstitialAd();
    void loadVideoAd();

    bool isInterstitialAvailable = false, isRewardVideoAvailable = false;
    std::string InterstitialAndroidKey, RVideoAndroidKey;
};

}  // namespace wick::game
