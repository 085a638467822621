#include "plugins/services/notifications/vk_push_notification.h"

#include "engine/base/journal.h"
#include "plugins/network/network_util.h"
#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/root/project_manager.h"
#include "plugins/root/vk_plugins_manager.h"

namespace wick::plugins {
namespace {

struct State {
    Event<const std::string&> onPushNotificationRegistration;
    Event<const VKPushNotification::Payloads&> onNotificationOpened;
};

template <class T = void>
T CallPushClass(const char* method, AndroidNativeManager::Arguments arguments = {}) {
    return AndroidNativeManager::CallWithActivity<T>(VKPushNotification::CLASS_JAVA_VK_PUSH_NOTIFICATION, method,
                                                     std::move(arguments));
}

bool RunsOnDevice(RuntimePlatform platform) {
    return !Application::IsEditor() && Application::Platform() == platform;
}

}  // namespace

Event<const std::string&>& VKPushNotification::onPushNotificationRegistration() {
    return PerRun<State>().onPushNotificationRegistration;
}

Event<const VKPushNotification::Payloads&>& VKPushNotification::onNotificationOpened() {
    return PerRun<State>().onNotificationOpened;
}

void VKPushNotification::AddScriptWithPluginManager() {
    Node& root = VKPluginsManager::GetVKPluginManager()->node();
    if (root.Get<VKPushNotification>()) return;
    Logs::Log("Adding VKPushNotification to the plug-in manager");
    root.Add<VKPushNotification>();
}

void VKPushNotification::OnCreate() {
    Logs::Log("VKPushNotification->>Created");
    OnMessage("OnPushNotificationRegistration", OnPushNotificationRegistration);
    GetPendingPushData();
}

void VKPushNotification::OnPause(bool paused) {
    Logs::Log("VKPushNotification->>Paused: {}", ToText(paused));
    if (Application::IsEditor()) return;
    if (!paused) {
        ClearAllNotifications();
        GetPendingPushData();
    }
    SetIsGameInBackground(paused);
}

void VKPushNotification::OnQuit() {
    Logs::Log("VKPushNotification->>Quit");
    SetIsGameInBackground(true);
}

void VKPushNotification::RegisterForPushNotification() {
    RegisterForPushNotification(ProjectManager::Current().GameId(), ProjectManager::Current().pushNotificationUrl);
}

void VKPushNotification::RegisterForPushNotification(const std::string& gameId, const std::string& url) {
    Logs::Log("Initialization of Push Notification");
    if (Application::IsEditor()) return;
    SetPushNotificationState(true);
    const ProjectManager& project = ProjectManager::Current();
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::Android:
        case Plateform::TIZEN: CallPushClass("registerForGCM", {project.androidProjectId, gameId, url}); break;
        case Plateform::Amazon:
            CallPushClass("registerForADM", {PluginsManager::gameId(), project.pushNotificationUrl});
            break;
        case Plateform::None: Logs::Log("No Plateform Selected in VK Plugins Manager"); break;
        case Plateform::TVOS_IOS: Logs::Log("Not supported in this platform"); break;
        case Plateform::IOS: break;
    }
    UpdateNotificationConfigData();
}

void VKPushNotification::OnPushNotificationRegistration(const std::string& regId) {
    // The token is the device's address for pushes, so it never reaches the log files or their copies.
    Logs::Log(regId.empty() ? "Registration Failed" : fmt::format("Registration Succeed : {}", Journal::kMasked));
    if (onPushNotificationRegistration().Empty()) Logs::Log("onPushNotificationRegistration is Null");
    onPushNotificationRegistration()(regId);
}

void VKPushNotification::UpdateNotificationConfigData() {
    if (Application::IsEditor()) return;
    MaybeText config = PluginsManager::GetVariableValue("vk_night_push_config_data");
    Logs::Log("UpdateNotificationConfigData()->>night config_data: {}", config.value_or("null"));
    if (IsEmpty(config)) return;
    std::erase(*config, '\\');
    Logs::Log("UpdateNotificationConfigData()->>{}", *config);
    if (IsAndroidGroup(DeviceInfoManager::GetPlatform())) CallPushClass("updateNotificationConfigData", {*config});
}

void VKPushNotification::SetPushNotificationState(bool val) {
    if (RunsOnDevice(RuntimePlatform::IPhone)) VKPlayerPref::SetBool(PREF_KEY_NOIFICATION_STATE, val);
    if (RunsOnDevice(RuntimePlatform::Android)) CallPushClass("setPushNotificationState", {val});
}

bool VKPushNotification::IsPushNotificationEnabled() {
    if (RunsOnDevice(RuntimePlatform::IPhone)) return VKPlayerPref::GetBool(PREF_KEY_NOIFICATION_STATE);
    return RunsOnDevice(RuntimePlatform::Android) && CallPushClass<bool>("isNotificationEnabled");
}

bool VKPushNotification::IsNotificationEnabled() {
    Logs::Log("This Flag is not valid for this platform");
    return false;
}

MaybeText VKPushNotification::GetPushNotificationToken() {
    return CallPushClass<MaybeText>("getPushNotificationToken");
}

void VKPushNotification::SetIsGameInBackground(bool value) {
    CallPushClass("setIsGameInBackground", {value});
}

void VKPushNotification::ClearAllNotifications() {
    Logs::Log("ClearAllNotifications()->>");
    if (IsAndroidGroup(DeviceInfoManager::GetPlatform())) CallPushClass("clearNotifications");
}

void VKPushNotification::GetPendingPushData() {
    onNotificationOpened()(GetDeveloperDataOfNotifications());
}

VKPushNotification::Payloads VKPushNotification::GetDeveloperDataOfNotifications() {
    if (Application::IsEditor() || IsIosGroup(DeviceInfoManager::GetPlatform())) return std::nullopt;
    const auto saved = CallPushClass<MaybeText>("getSavedPushPayloadData");
    Logs::Log("NotificationData from Native: {}", saved.value_or("null"));
    return PushNotificationData::ParseJson(saved);
}

void VKPushNotification::ScheduleLocalNotification(PushNotificationData& pushData, std::int64_t timeInMillis,
                                                   const std::string& imagePathInStreamingAsset) {
    const std::string folder = RunsOnDevice(RuntimePlatform::Android) ? "" : Assets::Root().string() + "/";
    if (IsEmpty(pushData.channelName)) pushData.channelName = "VarnockGames";
    const Plateform platform = DeviceInfoManager::GetPlatform();
    if (IsAndroidGroup(platform)) {
        AndroidNativeManager::CallWithActivity(
            CLASS_JAVA_VK_LOCAL_NOTIFICATION, "scheduleLocalNotification",
            {pushData.ToJsonString(), timeInMillis, folder + imagePathInStreamingAsset});
    } else if (platform != Plateform::IOS) {
        Logs::Log("Message Notification not supported on this plateform");
    }
}

void VKPushNotification::CancelLocalNotification(int id) {
    AndroidNativeManager::CallWithActivity(CLASS_JAVA_VK_LOCAL_NOTIFICATION, "cancelLocalNotification", {id});
}

Routine VKPushNotification::ReadImageFromPackedFolder(std::string imagePath,
                                                      std::function<void(const MaybeText&)> callback) {
    constexpr const char* kPrefix = "VKLocalNotification.ReadImageFromStreamingAssets()->>";
    MaybeText jpeg;
    if (!imagePath.empty()) {
        net::Response file;
        co_await Fetch(LocalFileRequest(Assets::Root() / imagePath), file);
        jpeg = Util::EncodeTexture(Util::TextureFromBytes(file.body), false);
        if (!jpeg) Logs::Log("{}Error in reading texture at path: {}, Error: {}", kPrefix, imagePath, file.error);
    }
    CallBack(callback, std::string(kPrefix) + "callback is null", jpeg);
}

}  // namespace wick::plugins
