/*
 * Tracks the one show an adapter has accepted and turns the network's reports into a single answer
 * to the mediation. EndShow is the gate: the reports and both timed routines pass through it, and
 * whichever comes first wins.
 */
#include "ads/vk_ad_sdk.h"

#include "ads/ad_mediation_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "plugins/logs/vk_plugins_logs.h"

namespace wick::game {

void VKAdSDK::RegisterAs(AdSdk sdk) {
    node().KeepAcrossScenes();
    AdMediationManager::RegisterAdSDK(sdk, *this);
}

void VKAdSDK::AcceptShow(AdType type) {
    showing = type;
    // The timer of an earlier show must not run on: one started 170 s ago would end a new show of
    // the same type after 10 s.
    silence.Stop();
    silence = StartRoutine(GiveUpWhenSilent(type));
}

bool VKAdSDK::EndShow(AdType type) {
    // A report of the wrong type, or a second one, stops here and leaves the current show and its
    // timers alone.
    if (!IsShowing(type)) return false;
    showing = AdType::NONE;
    lateReward.Stop();
    silence.Stop();
    return true;
}

void VKAdSDK::ReportOnScreen(AdType type) {
    if (IsShowing(type)) silence.Stop();
}

void VKAdSDK::ReportSuccess(AdType type, const std::string& currency, int quantity) {
    if (EndShow(type)) AdMediationManager::OnAdRequestSuccess(currency, quantity, false);
}

void VKAdSDK::ReportFailure(AdType type) {
    if (EndShow(type)) AdMediationManager::OnAdRequestFailed();
}

void VKAdSDK::FailUnlessRewarded() {
    // A repeated close notice does not restart the wait.
    if (IsShowing(AdType::AD_REWARD_VIDEO) && !lateReward.IsRunning()) lateReward = StartRoutine(WaitForLateReward());
}

Routine VKAdSDK::WaitForLateReward() {
    co_await NextFrame();
    co_await EndOfFrame();
    // The player has said no, so the next network must not put up another video.
    if (EndShow(AdType::AD_REWARD_VIDEO)) AdMediationManager::OnAdRequestFailedFinal();
}

Routine VKAdSDK::GiveUpWhenSilent(AdType type) {
    for (float waited = 0; waited < kShowReportSeconds; waited += Time::RealDelta()) co_await NextFrame();
    if (!EndShow(type)) co_return;
    plugins::Logs::Log("VKAdSDK->>No report came in {} s, so the {} has failed", kShowReportSeconds, type);
    AdMediationManager::OnAdRequestFailedFinal();
}

}  // namespace wick::game
