#include "plugins/services/offers/vk_gow_manager.h"

#include "plugins/platform/device_info_manager.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/root/vk_debug_config_data.h"
#include "plugins/root/vk_plugins_manager.h"
#include "plugins/services/notifications/vk_push_notification.h"

namespace wick::plugins {
namespace {

constexpr const char* kLatestTokenKey = "VK_PUSH_TOKEN";
constexpr const char* kUsableTokenKey = "VK_GOW_PUSH_TOKEN";

void UpdateGOWPushToken(const std::string& pushToken) {
    if (pushToken.empty()) {
        Logs::Log("VK_GOWManager->>RegisterForPushNotification->>pushToken is null");
        return;
    }
    const Plateform platform = DeviceInfoManager::GetPlatform();
    if (platform == Plateform::IOS) OffersSdk::Installed()->UpdatePushToken(pushToken, "apn");
    if (platform == Plateform::Android) OffersSdk::Installed()->UpdatePushToken(pushToken, "fcm");
}

void OnPushToken(const std::string& token) {
    VKPlayerPref::SetString(kLatestTokenKey, token);
    if (!token.empty()) VKPlayerPref::SetString(kUsableTokenKey, token);
    UpdateGOWPushToken(token);
}

auto LogAndForward(const char* what, const Event<const JsonValue&>& event) {
    return [what, &event](const JsonValue& record) {
        Logs::Log("VK_GOWManager->>{}: {}", what, record.Dump());
        event(record);
    };
}

}  // namespace

std::unique_ptr<OffersSdk>& OffersSdk::Installed() {
    return PerRun<std::unique_ptr<OffersSdk>>();
}

VK_GOWManager& VK_GOWManager::Instance() {
    return PerRun<VK_GOWManager>();
}

void VK_GOWManager::Initialize() {
    const auto& sdk = OffersSdk::Installed();
    if (isInitialized || !sdk || IsDisabledFromGameVariable()) {
        Logs::Log("VK_GOWManager->>Initialize->>{}", isInitialized ? "Already initialized" : "Disabled");
        return;
    }
    if (!std::exchange(hasRegisteredCallbacks, true)) RegisterCallbacks(*sdk);
    const std::string store = Application::Platform() == RuntimePlatform::IPhone ? "AppleAppStore" : "GooglePlay";
    Logs::Log("VK_GOWManager->>Initialize->>Start with store: {}", store);
    sdk->SetDebugLogging(IsDebugEnabled());
    sdk->Start(store);
    UpdateGOWPushToken(VKPlayerPref::GetString(kUsableTokenKey));
    Logs::Log("VK_GOWManager->>Initialize->>End");
}

void VK_GOWManager::RegisterCallbacks(OffersSdk& sdk) {
    VKPushNotification::onPushNotificationRegistration().Add(OnPushToken);
    sdk.connected.Add([this](bool result) {
        Logs::Log("VK_GOWManager->>OnConnected->>Result: {}", ToText(result));
        isInitialized = result;
    });
    sdk.pushDelivered.Add([this, &sdk](const auto& offer, const auto& campaign, const auto& title, const auto& text) {
        sdk.PushReacted(campaign);
        onPushMessageReceived(offer, campaign, title, text);
    });
    sdk.offerAppeared.Add(LogAndForward("Offer appeared", onSpecialOfferAppeared));
    sdk.offerDisappeared.Add(LogAndForward("Offer disappeared", onSpecialOfferedDisappeared));
    sdk.experimentEnded.Add(LogAndForward("Experiment ended", onExperimentEnded));
    sdk.canStartExperiment = [this](const Experiment& experiment) {
        Logs::Log("VK_GOWManager->>Can start experiment: {}", experiment.Dump());
        return !onExperimentStart || onExperimentStart(experiment);
    };
}

bool VK_GOWManager::IsDisabledFromGameVariable() {
    const bool disabled = PluginsManager::GetVariableValue<bool>("GAMEOFWHALES_DISABLE");
    Logs::Log("VK_GOWManager->>IsDisabledFromGameVariable: {}", ToText(disabled));
    return disabled;
}

bool VK_GOWManager::IsDebugEnabled() {
    if (Util::IsDevelopmentBuild()) return true;
    const VKDebugConfigData* config = VKDebugConfigData::ParseJsonData(
        VKPluginsManager::ReadFromExternalStorage(PluginsManager::FILE_NAME_VK_PLUGINS_CONFIG));
    return config && config->IsLogEnabled();
}

void VK_GOWManager::SendUserEventData(const JsonValue::Object& profileDict) {
    if (const auto& sdk = OffersSdk::Installed()) sdk->SetProfile(profileDict);
}

}  // namespace wick::plugins
