/*
 * Passes show and load requests to the ironSource client and turns its notices into reports to the
 * mediation. Readiness is asked of the client each time, so no flags are kept here. The first
 * frame starts the network with the player's age segment and loads an interstitial, and another is
 * loaded whenever one closes or fails to show. The banner calls are static and go straight to the
 * client.
 */
#include "ads/vk_iron_source_manager.h"

#include "ads/ad_mediation_manager.h"
#include "ads/mediation/ad_mediation_config.h"
#include "ads/networks/ad_clients.h"
#include "plugins/util/util.h"

namespace wick::game {
namespace {

using enum AdType;
using plugins::Logs;

IronSourceClient* Client() {
    return PerRun<AdClients>().ironSource.get();
}

bool IsAvailable(AdType type, const std::string& placement) {
    // A loaded advert is not enough: a placement that has reached its cap is answered no even
    // while the client is ready.
    const bool available = Client()->IsReady(type) && !Client()->IsPlacementCapped(type, placement);
    Logs::Log("VKIronSourceManager->>{} for {} is available: {}", type, placement, ToText(available));
    return available;
}

}  // namespace

void VKIronSourceManager::Initialize() {
    auto& instance = PerRun<Ref<VKIronSourceManager>>();
    // The adapter exists only if there is a client, so its own methods use Client() untested. The
    // static banner calls can come without an adapter and test it themselves.
    if (!instance && Client()) instance = Node::Create("IronSourceEvents").Add<VKIronSourceManager>();
}

void VKIronSourceManager::OnCreate() {
    RegisterAs(AdSdk::IRONSOURCE);
}

void VKIronSourceManager::OnEnable() {
    Client()->notices.Add(this, &VKIronSourceManager::OnNotice);
}

void VKIronSourceManager::OnDisable() {
    Client()->notices.Remove(this);
}

void VKIronSourceManager::OnFirstFrame() {
    const auto config = AdMediationConfig::GetInstance();
    // The fraction is dropped before the comparison. With a limit of 13, an age of 12.9 becomes 12
    // and counts as a child, while 13 does not.
    const int age = static_cast<int>(AdMediationManager::GetCurrentAgeFromPref());
    const bool isChild = age < (config ? config->safeAgeForChildren : AdMediationConfig::kDefaultSafeAge);
    // The segments are known to the network by these names, whatever the configured age.
    const IronSourceClient::Setup setup{.applicationKey = AdMediationManager::GetSDKKey("ironsourceAndroidKey"),
                                        .userId = Client()->AdvertiserId(),
                                        .clientSideRewards = true,
                                        .tracksNetworkState = false,
                                        .segmentAge = age,
                                        .segmentName = isChild ? "Age below 13" : "Age above 13"};
    Logs::Log("VKIronSourceManager->>Segment: {}, age: {}, advertiser id: {}", setup.segmentName, age, setup.userId);
    // The network is started before anything is loaded from it, and the integration check runs
    // only when debug logging is on.
    Client()->Start(setup);
    if (Logs::DebugLogEnabled()) Client()->ValidateIntegration();
    Client()->LoadInterstitial();
}

void VKIronSourceManager::OnPause(bool paused) {
    Client()->SetPaused(paused);
    // Credits are asked for on each return to the game, after the client has been told that it is
    // no longer paused.
    if (!paused) Client()->RequestOfferwallCredits();
}

void VKIronSourceManager::OnNotice(const IronSourceNotice& notice) {
    using enum IronSourceNotice::Kind;
    Logs::Log("VKIronSourceManager->>{} {}", notice.kind, notice.text);
    switch (notice.kind) {
        // This notice can also withdraw a video, so its flag is passed on; the interstitial notice
        // below tells only of one becoming ready.
        case VideoAvailability: AdMediationManager::OnAdAvailabilityChange()(AD_REWARD_VIDEO, notice.available); break;
        case VideoOpened: ReportOnScreen(AD_REWARD_VIDEO); break;
        case InterstitialOpened: ReportOnScreen(AD_INTERSTITIAL); break;
        // For this notice the text is the currency and the amount is the quantity of the reward.
        case VideoRewarded: ReportSuccess(AD_REWARD_VIDEO, notice.text, notice.amount); break;
        case VideoShowFailed: ReportFailure(AD_REWARD_VIDEO); break;
        // The reward notice may come before or after this one. If it came before, the show has
        // ended and nothing happens; if not, it has until the end of the next frame.
        case VideoClosed: FailUnlessRewarded(); break;
        case InterstitialReady: AdMediationManager::OnAdAvailabilityChange()(AD_INTERSTITIAL, true); break;
        case InterstitialShowFailed:
            ReportFailure(AD_INTERSTITIAL);
            Client()->LoadInterstitial();
            break;
        case InterstitialClosed:
            // An interstitial has no reward to wait for, so closing it is its success.
            ReportSuccess(AD_INTERSTITIAL);
            Client()->LoadInterstitial();
            break;
        default: break;
    }
}

bool VKIronSourceManager::IsRewardVideoAvailable(const std::string& placement) {
    return IsAvailable(AD_REWARD_VIDEO, placement);
}

bool VKIronSourceManager::IsInterstitialAvailable(const std::string& placement) {
    return IsAvailable(AD_INTERSTITIAL, placement);
}

void VKIronSourceManager::PreloadVideoAd(const std::string& /*placement*/) {
    // Requests nothing: this adapter has no load call for videos and learns of them through
    // VideoAvailability notices.
    Logs::Log("VKIronSourceManager->>A video is ready: {}", ToText(Client()->IsReady(AD_REWARD_VIDEO)));
}

void VKIronSourceManager::PreloadInterstitialAds(const std::string& /*placement*/) {
    // An interstitial that is already loaded is kept and not asked for again.
    if (!Client()->IsReady(AD_INTERSTITIAL)) Client()->LoadInterstitial();
}

void VKIronSourceManager::ShowVideoAd(const std::string& placement) {
    AcceptShow(AD_REWARD_VIDEO);
    if (IsRewardVideoAvailable(placement)) return Client()->Show(AD_REWARD_VIDEO, placement);
    ReportFailure(AD_REWARD_VIDEO);
}

void VKIronSourceManager::ShowInterstitialAds(const std::string& placement) {
    AcceptShow(AD_INTERSTITIAL);
    if (IsInterstitialAvailable(placement)) return Client()->Show(AD_INTERSTITIAL, placement);
    ReportFailure(AD_INTERSTITIAL);
    // The refused request still starts a load if none is ready, so that a later one can succeed.
    PreloadInterstitialAds(placement);
}

void VKIronSourceManager::LoadBannerAd(const std::string& placement, BannerAnchor anchor) {
    if (Client()) Client()->LoadBanner(placement, anchor);
}

void VKIronSourceManager::DestroyBannerAd() {
    if (Client()) Client()->DestroyBanner();
}

void VKIronSourceManager::DisplayBannerAd() {
    if (Client()) Client()->SetBannerVisible(true);
}

void VKIronSourceManager::HideBannerAd() {
    if (Client()) Client()->SetBannerVisible(false);
}

}  // namespace wick::game
