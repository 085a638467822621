/*
 * Holds one ready flag for the interstitial and one for the video, and answers availability from
 * them. A load request clears its flag, the ready notice sets it, and a show goes to the client
 * only while it is set. Closing an advert loads the next one, and the show itself is settled
 * through the base class's reports.
 */
#include "ads/networks/vk_zapr_manager.h"

#include "ads/ad_mediation_manager.h"
#include "ads/networks/ad_clients.h"
#include "plugins/util/util.h"

namespace wick::game {
namespace {

using enum AdType;

ZaprClient* Client() {
    return PerRun<AdClients>().zapr.get();
}

}  // namespace

void VKZaprManager::Initialize() {
    auto& instance = PerRun<Ref<VKZaprManager>>();
    if (!instance && Client()) instance = Node::Create("VKZaprManager").Add<VKZaprManager>();
}

// Does nothing before the adapter exists. Clearing both flags makes the next preload or show ask
// for a fresh load instead of using an advert that has been destroyed.
void VKZaprManager::destroyZaprPlugins() {
    const auto instance = PerRun<Ref<VKZaprManager>>();
    if (!instance) return;
    Client()->Destroy(AD_INTERSTITIAL);
    Client()->Destroy(AD_REWARD_VIDEO);
    instance->isInterstitialAvailable = instance->isRewardVideoAvailable = false;
}

void VKZaprManager::OnCreate() {
    RegisterAs(AdSdk::ZAPR);
    // Listening starts at creation, ahead of the first loads in OnFirstFrame, whose answers arrive
    // as notices.
    Client()->notices.Add(this, &VKZaprManager::OnNotice);
}

void VKZaprManager::OnFirstFrame() {
    // Both keys are read before the loads below, which pass them to the client.
    InterstitialAndroidKey = AdMediationManager::GetSDKKey("ZaprInterstitialAndroidKey");
    RVideoAndroidKey = AdMediationManager::GetSDKKey("ZaprRVideoAndroidKey");
    Client()->StartDataService();
    loadInterstitialAd();
    loadVideoAd();
}

void VKZaprManager::loadInterstitialAd() {
    isInterstitialAvailable = false;
    Client()->LoadInterstitial("#AAFFFFFF", InterstitialAndroidKey);
}

void VKZaprManager::loadVideoAd() {
    isRewardVideoAvailable = false;
    Client()->LoadVideo(RVideoAndroidKey);
}

void VKZaprManager::PreloadVideoAd(const std::string& /*placement*/) {
    if (!isRewardVideoAvailable) loadVideoAd();
}

void VKZaprManager::PreloadInterstitialAds(const std::string& /*placement*/) {
    if (!isInterstitialAvailable) loadInterstitialAd();
}

void VKZaprManager::ShowVideoAd(const std::string& /*placement*/) {
    AcceptShow(AD_REWARD_VIDEO);
    if (isRewardVideoAvailable) return Client()->Show(AD_REWARD_VIDEO);
    ReportFailure(AD_REWARD_VIDEO);
    loadVideoAd();
}

void VKZaprManager::ShowInterstitialAds(const std::string& /*placement*/) {
    AcceptShow(AD_INTERSTITIAL);
    if (isInterstitialAvailable) return Client()->Show(AD_INTERSTITIAL);
    loadInterstitialAd();
    ReportFailure(AD_INTERSTITIAL);
}

void VKZaprManager::OnNotice(const ZaprNotice& notice) {
    using enum ZaprNotice::Kind;
    plugins::Logs::Log("VKZaprManager->>{} {}", notice.kind, notice.text);
    switch (notice.kind) {
        case InterstitialReady:
            // Set before the event is raised, so a listener that asks at once is told yes.
            isInterstitialAvailable = true;
            AdMediationManager::OnAdAvailabilityChange()(AD_INTERSTITIAL, true);
            break;
        case InterstitialShown: ReportOnScreen(AD_INTERSTITIAL); break;
        case VideoStarted: ReportOnScreen(AD_REWARD_VIDEO); break;
        case InterstitialClosed:
            Client()->UpdateUi();
            // The load clears the ready flag before success is reported, so code that runs on the
            // report does not see the used advert as available.
            loadInterstitialAd();
            ReportSuccess(AD_INTERSTITIAL);
            break;
        case InterstitialError:
            isInterstitialAvailable = false;
            ReportFailure(AD_INTERSTITIAL);
            break;
        case VideoReady:
            isRewardVideoAvailable = true;
            AdMediationManager::OnAdAvailabilityChange()(AD_REWARD_VIDEO, true);
            break;
        case VideoFinished: ReportSuccess(AD_REWARD_VIDEO); break;
        case VideoPlayerClosed:
            loadVideoAd();
            // If VideoFinished came first, the show has already ended and this does nothing;
            // otherwise the reward still has until the end of the next frame.
            FailUnlessRewarded();
            break;
        case VideoError:
            isRewardVideoAvailable = false;
            ReportFailure(AD_REWARD_VIDEO);
            break;
        default: break;
    }
}

}  // namespace wick::game
