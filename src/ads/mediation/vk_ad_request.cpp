/*
 * Carries one advert request along its placement's list of networks. The constructor settles the
 * placement and its order, each AskNextNetwork hands the request to one more usable network, and
 * End records the outcome and reports it. The position in the list lasts between calls, so asking
 * again after a failure goes on with the network behind the one that failed.
 */
#include "ads/mediation/vk_ad_request.h"

#include "ads/ad_mediation_manager.h"
#include "ads/mediation/ad_monetization_manager.h"
#include "ads/vk_ad_sdk.h"
#include "plugins/util/util.h"

namespace wick::game {
namespace {

using Mediation = AdMediationManager;

// The entry's case does not matter. An unknown name becomes NONE instead of stopping the walk.
AdSdk NetworkNamed(const std::string& entry) {
    return EnumFromName<AdSdk>(ToUpper(entry)).value_or(AdSdk::NONE);
}

Ref<VKAdSDK> UsableAdapter(AdSdk sdk) {
    const Ref<VKAdSDK> adapter = Mediation::GetSdkInstance(sdk);
    if (adapter && Mediation::IsSDkEnabled(sdk, Mediation::GetCurrentAgeFromPref())) return adapter;
    plugins::Logs::Log("VKAdRequest->>Skipping {}, which is not running or not allowed", sdk);
    return nullptr;
}

}  // namespace

std::string AdRequestInfo::ToString() const {
    return fmt::format(
        "Placementkey: {0}, requestedSDK: {1}, adType: {2}, AdRequestType: {3}, IsRequestSuccessfull: {4}, "
        "Currency: {5}, Quantity: {6}, IsVGP: {7}",
        placementKey, requestedSdk, adTypeEnum, adRequestType, ToText(isRequestSuccessfull), currency, quantity,
        ToText(isVGPRequested));
}

VKAdRequest::VKAdRequest(AdMediationConfig& config, AdRequestInfo info, OnAdRequestResult callback)
    : adReqInfo(std::move(info)), callback(std::move(callback)) {
    // Stands in for a key that the config does not list, so that the request can still walk the
    // default order. It has no caps, and DailyCap then gives 0.
    VKAdPlacement unlisted{.name = adReqInfo.placementKey};
    VKAdPlacement* listed = config.GetPlacementInfo(adReqInfo.placementKey);
    VKAdPlacement& placement = listed ? *listed : unlisted;
    // When the placement is listed, this writes through the reference into the config's own entry,
    // so the copy below has to come after it.
    if (placement.sdkOrder.empty()) placement.sdkOrder = config.DefaultOrder(adReqInfo.adTypeEnum);
    placementInfo = placement;
}

bool VKAdRequest::IsAdAvailable() const {
    return std::ranges::any_of(placementInfo.sdkOrder, [this](const std::string& entry) {
        const AdSdk sdk = NetworkNamed(entry);
        const Ref<VKAdSDK> adapter = UsableAdapter(sdk);
        if (!adapter) return false;
        const std::string alias = placementInfo.GetPlacementKeyForSDK(sdk);
        return adReqInfo.adTypeEnum == AdType::AD_INTERSTITIAL ? adapter->IsInterstitialAvailable(alias)
                                                               : adapter->IsRewardVideoAvailable(alias);
    });
}

bool VKAdRequest::AskNextNetwork() {
    const bool interstitial = adReqInfo.adTypeEnum == AdType::AD_INTERSTITIAL;
    // The index starts at -1, so the first call looks at entry 0. Entries without a usable adapter
    // are passed over within the same call.
    while (++currentAdSdkOrderIndex < std::ssize(placementInfo.sdkOrder)) {
        // Noted before the adapter is checked, so after a walk that found nobody it names the last
        // entry tried.
        const AdSdk sdk = adReqInfo.requestedSdk = NetworkNamed(placementInfo.sdkOrder[currentAdSdkOrderIndex]);
        const Ref<VKAdSDK> adapter = UsableAdapter(sdk);
        if (!adapter) continue;
        const std::string alias = placementInfo.GetPlacementKeyForSDK(sdk);
        if (adReqInfo.adRequestType == RequestType::AD_SHOW) {
            AdMonetizationManager::NoteShown(adReqInfo.adTypeEnum);
            interstitial ? adapter->ShowInterstitialAds(alias) : adapter->ShowVideoAd(alias);
            return true;
        }
        interstitial ? adapter->PreloadInterstitialAds(alias) : adapter->PreloadVideoAd(alias);
        // An interstitial preload given to UPSIGHT does not end the walk: the next usable network
        // is asked to preload as well. The result can therefore be false although UPSIGHT was
        // asked.
        if (!interstitial || sdk != AdSdk::UPSIGHT) return true;
    }
    return false;
}

void VKAdRequest::End(bool succeeded) {
    adReqInfo.isRequestSuccessfull = succeeded;
    adReqInfo.isRequestFailed = !succeeded;
    adReqInfo.shouldReleaseReward = succeeded && adReqInfo.adTypeEnum == AdType::AD_REWARD_VIDEO;
    // Counted before the callback runs, so a cap that is checked inside the callback already
    // includes this advert.
    if (succeeded) placementInfo.SetFrequencyValueForDays();
    if (callback) callback(adReqInfo);
}

}  // namespace wick::game
