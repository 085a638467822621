/*
 * Takes each advert request through the gates and then along the placement's networks. Admit turns
 * the request into a VKAdRequest or refuses it, and ProcessAdRequest then either parks it as the
 * current show or sends it off as a preload. The adapters answer later through OnAdRequestSuccess,
 * OnAdRequestFailed and OnAdRequestFailedFinal, which act on whatever show is parked. The state is
 * held per run in State, and InitializeAdMediation must come first, because loading the
 * configuration calls through the stored instance.
 */
#include "ads/ad_mediation_manager.h"

#include "ads/mediation/ad_monetization_manager.h"
#include "ads/mediation/vk_ad_request.h"
#include "ads/vk_ad_sdk.h"
#include "plugins/network/vk_country_util.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/root/plugins_manager.h"

namespace wick::game {
namespace {

using plugins::Logs;

constexpr const char* kAgeKey = "VK_AD_MEDIATION_CURRENT_AGE";

struct State {
    std::unique_ptr<AdMediationManager> instance;
    // Filled by RegisterAdSDK. An empty Ref stands for a network that has not registered.
    std::map<AdSdk, Ref<VKAdSDK>> adSdkDict;
    // The adapters' reports name no request: they apply to this one.
    std::shared_ptr<VKAdRequest> currentAdRequest;
    Event<AdType, bool> onAdAvailabilityChange;
};

AdRequestInfo Asking(RequestType request, AdType type, const std::string& placement) {
    return {.placementKey = placement, .adTypeEnum = type, .adRequestType = request};
}

// None when the request is refused.
std::shared_ptr<VKAdRequest> Admit(const AdRequestInfo& info, const OnAdRequestResult& callback, int spend, int xp) {
    // This local pointer keeps the configuration alive through the checks, even if a reload
    // replaces the held one meanwhile.
    const auto config = AdMediationConfig::GetInstance();
    if (!config || info.placementKey.empty() || Application::IsEditor()) {
        Logs::Log("AdMediationManager->>No advert without a device, a configuration and a placement");
        return nullptr;
    }
    auto request = std::make_shared<VKAdRequest>(*config, info, callback);
    // The gates need the placement's own settings, which are read from the request, so it has to
    // be built before they run.
    const bool passes = AdMonetizationManager::CheckAllMonetizationCondition(*config, request->placementInfo,
                                                                             info.adTypeEnum, spend, xp);
    return passes ? request : nullptr;
}

}  // namespace

void AdMediationManager::InitializeAdMediation(std::unique_ptr<AdMediationManager> manager, float currentAge) {
    auto& instance = PerRun<State>().instance;
    // Only the first call in a run counts a launch and subscribes to downloads. A later call just
    // replaces the manager and the age, then loads again, so one download never triggers two
    // reloads.
    if (!instance) {
        AdMonetizationManager::BeginSession();
        plugins::GameBalancingPlugin::OnFileDownloadComplete().Add([](const std::string& name) {
            Logs::Log("AdMediationManager->>Downloaded {}", name);
            if (name == AdMediationConfig::kFileName) LoadConfiguration();
        });
    }
    // The age is stored before the load, because the load starts the adapters and they may ask for
    // it.
    SaveCurrentAgeIntoPref(currentAge);
    instance = std::move(manager);
    LoadConfiguration();
}

void AdMediationManager::LoadConfiguration() {
    const plugins::MaybeText text = plugins::PluginsManager::GetFileData(AdMediationConfig::kFileName);
    // With no file the method stops here: a configuration held from an earlier load stays in
    // force, and the adapters are not started again.
    if (plugins::IsEmpty(text)) {
        Logs::Log("AdMediationManager->>There is no {}", AdMediationConfig::kFileName);
        return;
    }
    // The new configuration must be in place before the adapters start, since IsSDkEnabled and
    // RegisterAdSDK both consult the one held at that moment.
    AdMediationConfig::Initialize(*text);
    PerRun<State>().instance->InitializeAdSdks();
}

bool AdMediationManager::IsSDkEnabled(AdSdk sdk, float currentAge) {
    const auto config = AdMediationConfig::GetInstance();
    const bool enabled = config && config->Allows(sdk, currentAge, plugins::VKCountryUtil::GetCountryCode());
    Logs::Log("AdMediationManager->>{} is enabled: {}", sdk, ToText(enabled));
    return enabled;
}

float AdMediationManager::GetCurrentAgeFromPref() {
    return plugins::VKPlayerPref::GetFloat(kAgeKey);
}

void AdMediationManager::SaveCurrentAgeIntoPref(float age) {
    plugins::VKPlayerPref::SetFloat(kAgeKey, age);
}

bool AdMediationManager::IsVideoAdAvailable(const std::string& placement, int spendAmount, int userXP) {
    return IsAdAvailable(placement, AdType::AD_REWARD_VIDEO, spendAmount, userXP);
}

bool AdMediationManager::IsInterstitialAdAvailable(const std::string& placement, int spendAmount, int userXP) {
    return IsAdAvailable(placement, AdType::AD_INTERSTITIAL, spendAmount, userXP);
}

bool AdMediationManager::IsAdAvailable(const std::string& placement, AdType type, int spendAmount, int userXP) {
    // The request is local and carries no callback, so asking about availability leaves the
    // current show alone and a refusal is told only by the false result.
    const auto request = Admit(Asking(RequestType::AD_PRELOAD, type, placement), {}, spendAmount, userXP);
    return request && request->IsAdAvailable();
}

void AdMediationManager::ShowVideoAd(const std::string& placement, const OnAdRequestResult& callback, int spendAmount,
                                     int userXP) {
    ProcessAdRequest(Asking(RequestType::AD_SHOW, AdType::AD_REWARD_VIDEO, placement), callback, spendAmount, userXP);
}

void AdMediationManager::ShowInterstitialAd(const std::string& placement, const OnAdRequestResult& callback,
                                            int spendAmount, int userXP) {
    ProcessAdRequest(Asking(RequestType::AD_SHOW, AdType::AD_INTERSTITIAL, placement), callback, spendAmount, userXP);
}

void AdMediationManager::PreloadVideoAd(const std::string& placement, const OnAdRequestResult& callback,
                                        int spendAmount, int userXP) {
    ProcessAdRequest(Asking(RequestType::AD_PRELOAD, AdType::AD_REWARD_VIDEO, placement), callback, spendAmount,
                     userXP);
}

void AdMediationManager::PreloadInterstitialAd(const std::string& placement, const OnAdRequestResult& callback,
                                               int spendAmount, int userXP) {
    ProcessAdRequest(Asking(RequestType::AD_PRELOAD, AdType::AD_INTERSTITIAL, placement), callback, spendAmount,
                     userXP);
}

// `info` is taken by value because a refusal is marked on this copy before the callback sees it.
void AdMediationManager::ProcessAdRequest(AdRequestInfo info, const OnAdRequestResult& callback, int spendAmount,
                                          int userXP) {
    Logs::Log("AdMediationManager->>{}", info.ToString());
    const bool isShow = info.adRequestType == RequestType::AD_SHOW;
    // A second show is refused before the gates are tried, and its callback runs with
    // isRequestFailed set before this method returns. Preloads are not held back by a show in
    // progress.
    const auto request = isShow && IsShowInProgress() ? nullptr : Admit(info, callback, spendAmount, userXP);
    if (!request) {
        info.isRequestFailed = true;
        if (callback) callback(info);
    } else if (isShow) {
        // The slot is filled before the first network is asked, because ContinueShow reads the
        // show from it and a report may arrive during that call.
        PerRun<State>().currentAdRequest = request;
        ContinueShow();
    } else if (!request->AskNextNetwork()) {
        request->End(false);
    }
}

void AdMediationManager::ContinueShow() {
    // A network may report from inside the call, and so empty the slot.
    const auto show = PerRun<State>().currentAdRequest;
    // True from AskNextNetwork leaves the show parked until a report comes. With two networks, the
    // first is asked here, its failure report leads back here to ask the second, and after that
    // one fails too the next call finds none and ends the show. A failure reported with no show
    // parked is ignored.
    if (!show || show->AskNextNetwork()) return;
    Logs::Log("AdMediationManager->>No network is left for {}", show->adReqInfo.placementKey);
    // Ending goes through the slot and not through `show`, so a show already ended by a report
    // from inside the call is not ended twice.
    OnAdRequestFailedFinal();
}

void AdMediationManager::OnAdRequestFailedFinal() {
    // The slot is emptied before End runs, so a callback run from there finds no show in progress
    // and may start the next one.
    if (const auto show = std::exchange(PerRun<State>().currentAdRequest, nullptr)) show->End(false);
}

void AdMediationManager::OnAdRequestFailed() {
    Logs::Log("AdMediationManager->>A network could not show its advert");
    ContinueShow();
}

void AdMediationManager::OnAdRequestSuccess(const std::string& currency, int quantity, bool isVGP) {
    // Taking the show out of the slot means that a repeated success report finds nothing and
    // grants nothing.
    const auto show = std::exchange(PerRun<State>().currentAdRequest, nullptr);
    if (!show) {
        Logs::Log("AdMediationManager->>A success was reported with no show in progress");
        return;
    }
    // The reward is written before End, so that it is part of the outcome when the request is
    // closed.
    show->adReqInfo.currency = currency;
    show->adReqInfo.quantity = quantity;
    show->adReqInfo.isVGPRequested = isVGP;
    show->End(true);
}

bool AdMediationManager::IsShowInProgress() {
    return PerRun<State>().currentAdRequest != nullptr;
}

void AdMediationManager::RegisterAdSDK(AdSdk sdk, VKAdSDK& adapter) {
    const auto config = AdMediationConfig::GetInstance();
    // The name is checked at the time of registering, so a configuration has to be loaded first;
    // with none held, the adapter is not kept.
    const bool isNamed = config && config->NamesAsEnabled(sdk);
    if (isNamed) PerRun<State>().adSdkDict[sdk] = adapter;
    Logs::Log("AdMediationManager->>{} is {}", sdk, isNamed ? "registered" : "disabled from the configuration file");
}

Ref<VKAdSDK> AdMediationManager::GetSdkInstance(AdSdk sdk) {
    // For a network that never registered, operator[] adds an empty Ref and returns it, which
    // IsSDKInitializedAlready reads as false. The lookup can therefore change the map.
    return PerRun<State>().adSdkDict[sdk];
}

bool AdMediationManager::IsSDKInitializedAlready(AdSdk sdk) {
    return static_cast<bool>(GetSdkInstance(sdk));
}

std::string AdMediationManager::GetSDKKey(const std::string& key, const std::string& defaultValue) {
    return AdMediationConfig::GetConfigKeyForSDK(key, defaultValue);
}

Event<AdType, bool>& AdMediationManager::OnAdAvailabilityChange() {
    return PerRun<State>().onAdAvailabilityChange;
}

}  // namespace wick::game
