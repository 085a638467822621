/*
 * Stands between the game and the mediation: it checks that an advert may be shown, pauses the
 * sound, and passes the request on with a callback that resumes the sound before giving the
 * outcome. Rewards of requests made without a callback are paid through OnAdResult and
 * ReleaseReward.
 */
#include "ads/vk_ad_support_manager.h"

#include "ads/ad_mediation_manager.h"
#include "core/game_manager.h"
#include "plugins/logs/vk_plugins_logs.h"
#include "plugins/root/vk_host_manager.h"
#include "presentation/audio_manager.h"

namespace wick::game {
namespace {

using plugins::Logs;

void PauseSound(bool pause) {
    if (const auto audio = AudioManager::Instance()) audio->PauseAudioAll(pause, false);
}

// A request that is refused while another advert is up must leave the sound off.
OnAdRequestResult ResumingSound(OnAdRequestResult callback) {
    // An empty callback is replaced here, so the wrapper below can call it without a test.
    if (!callback) callback = VKAdSupportManager::OnAdResult;
    return [callback = std::move(callback)](const AdRequestInfo& info) {
        // Sound comes back before the callback runs, so whatever the callback plays is not caught
        // by the pause.
        if (!AdMediationManager::IsShowInProgress()) PauseSound(false);
        callback(info);
    };
}

// The placement and callback are taken by value because the routine outlives the call that started
// it. Availability and frequency are tested after the delay, not when the show is scheduled.
Routine ShowInterstitialLater(std::string placement, float delay, OnAdRequestResult callback) {
    co_await Seconds(delay);
    VKAdSupportManager::ShowInterstitialAd(placement, std::move(callback));
}

}  // namespace

bool VKAdSupportManager::IsVideoAvailable(const std::string& placement) {
    const bool available = AdMediationManager::IsVideoAdAvailable(placement);
    Logs::Log("VKAdSupportManager->>Video for {} is available: {}", placement, ToText(available));
    return available;
}

bool VKAdSupportManager::IsInterstitialAvailable(const std::string& placement) {
    const bool available = AdMediationManager::IsInterstitialAdAvailable(placement);
    Logs::Log("VKAdSupportManager->>Interstitial for {} is available: {}", placement, ToText(available));
    return available;
}

void VKAdSupportManager::ShowVideoRewardAd(const std::string& placement, OnAdRequestResult callback) {
    // Leaving before the pause matters: no callback would follow to turn the sound on again.
    if (!IsVideoAvailable(placement)) return;
    PauseSound(true);
    AdMediationManager::ShowVideoAd(placement, ResumingSound(std::move(callback)));
}

void VKAdSupportManager::ShowInterstitialAd(const std::string& placement, OnAdRequestResult callback) {
    const Ref<GameManager> game = GameManager::SharedInstance();
    if (game->IsRemovedAds() || !IsInterstitialAvailable(placement) || !game->ShowZaprAdsOnFrequency(placement)) return;
    PauseSound(true);
    // Stamped before the outcome is known, so a show that then fails has been stamped as well.
    game->StampInterstitial(placement);
    AdMediationManager::ShowInterstitialAd(placement, ResumingSound(std::move(callback)));
}

void VKAdSupportManager::ShowInterstitialAd_Delay(const std::string& placement, float delay,
                                                  OnAdRequestResult callback) {
    plugins::VKHostManager::Run(ShowInterstitialLater(placement, delay, std::move(callback)));
}

void VKAdSupportManager::PreloadVideoRewardAd(const std::string& placement, const OnAdRequestResult& callback) {
    AdMediationManager::PreloadVideoAd(placement, callback);
}

void VKAdSupportManager::PreloadInterstitialAd(const std::string& placement, const OnAdRequestResult& callback) {
    AdMediationManager::PreloadInterstitialAd(placement, callback);
}

void VKAdSupportManager::OnAdResult(const AdRequestInfo& info) {
    Logs::Log(info.ToString());
    // A failed request, one without a reward to release and one marked isVGPRequested pay nothing
    // here.
    if (info.isRequestSuccessfull && info.shouldReleaseReward && !info.isVGPRequested) {
        ReleaseReward(info.currency, info.quantity);
    }
}

void VKAdSupportManager::ReleaseReward(const std::string& currency, double value) {
    // The cast picks the int overload; without it this method would call itself without end.
    // Fractions are dropped, so 4.9 pays 4.
    ReleaseReward(currency, static_cast<int>(value));
}

void VKAdSupportManager::ReleaseReward(const std::string& /*category*/, int value) {
    GameManager::SharedInstance()->OnVideoAddSeenSuccessful(ToText(value));
}

}  // namespace wick::game
