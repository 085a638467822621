#pragma once

#include <memory>
#include <string>

#include "ads/ad_request_info.h"
#include "engine/base/event.h"

namespace wick::game {

class VKAdSDK;

/// Picks a network for each advert: it applies the gates, then asks the placement's networks in turn. One show runs
/// at a time, and every show request calls back exactly once.
class AdMediationManager {
public:
    using OnAdRequestResult = game::OnAdRequestResult;

    virtual ~AdMediationManager() = default;

    /// May this network run for a user of this age? False until the mediation has been started.
    static bool IsSDkEnabled(AdSdk sdk, float currentAge);
    static float GetCurrentAgeFromPref();
    static void SaveCurrentAgeIntoPref(float age);

    static bool IsVideoAdAvailable(const std::string& placement, int spendAmount = 0, int userXP = 0);
    static bool IsInterstitialAdAvailable(const std::string& placement, int spendAmount = 0, int userXP = 0);
    static void ShowVideoAd(const std::string& placement, const OnAdRequestResult& callback, int spendAmount = 0,
                            int userXP = 0);
    static void ShowInterstitialAd(const std::string& placement, const OnAdRequestResult& callback, int spendAmount = 0,
                                   int userXP = 0);
    /// A preload calls back only when it fails before it reaches a network.
    static void PreloadVideoAd(const std::string& placement, const OnAdRequestResult& callback, int spendAmount = 0,
                               int userXP = 0);
    static void PreloadInterstitialAd(const std::string& placement, const OnAdRequestResult& callback,
                                      int spendAmount = 0, int userXP = 0);
    static bool IsShowInProgress();

    // For the adapters.

    /// Kept only when the configuration's `enabledAdSdk` names the network.
    static void RegisterAdSDK(AdSdk sdk, VKAdSDK& adapter);
    static Ref<VKAdSDK> GetSdkInstance(AdSdk sdk);
    static bool IsSDKInitializedAlready(AdSdk sdk);
    static std::string GetSDKKey(const std::string& key, const std::string& defaultValue = "");
    static Event<AdType, bool>& OnAdAvailabilityChange();
    static void OnAdRequestSuccess(const std::string& currency, int quantity, bool isVGP);
    /// The show goes on to its next network.
    static void OnAdRequestFailed();
    /// The show ends here, failed.
    static void OnAdRequestFailedFinal();

protected:
    static void InitializeAdMediation(std::unique_ptr<AdMediationManager> manager, float currentAge);
    /// Starts the adapters that may run. Called after each load of the configuration.
    virtual void InitializeAdSdks() = 0;

private:
    static void LoadConfiguration();
    static void ContinueShow();
    static bool IsAdAvailable(const std::string& placement, AdType type, int spendAmount, int userXP);
    static void ProcessAdRequest(AdRequestInfo info, const OnAdRequestResult& callback, int spendAmount, int userXP);
};

}  // namespace wick::game
