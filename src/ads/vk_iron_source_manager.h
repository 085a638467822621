#pragma once

#include <string>

#include "ads/vk_ad_sdk.h"

namespace wick::game {

struct IronSourceNotice;

NAMED_ENUM(BannerAnchor, TOP = 1, BOTTOM = 2);

/// The adapter of the one network that also serves banners.
class VKIronSourceManager final : public VKAdSDK {
public:
    static void Initialize();

    /// Banners pass no gate: test GameManager::IsRemovedAds first. A second load replaces the first, and all four are
    /// harmless when the network has not been started.
    static void LoadBannerAd(const std::string& placement, BannerAnchor anchor);
    static void DestroyBannerAd();
    static void DisplayBannerAd();
    static void HideBannerAd();

    void PreloadVideoAd(const std::string& placement) override;
    void ShowVideoAd(const std::string& placement) override;
    void PreloadInterstitialAds(const std::string& placement) override;
    void ShowInterstitialAds(const std::string& placement) override;
    bool IsRewardVideoAvailable(const std::string& placement) override;
    bool IsInterstitialAvailable(const std::string& placement) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnNotice(const IronSourceNotice& notice);
};

}  // namespace wick::game
