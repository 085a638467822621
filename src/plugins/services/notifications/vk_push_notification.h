#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "plugins/services/notifications/push_notification_data.h"

namespace wick::plugins {

/// Push registration, local notifications, and the payloads of those that opened the game. On the root's node.
class VKPushNotification final : public Component {
public:
    static constexpr const char* PREF_KEY_NOIFICATION_STATE = "vk_notification_stat";
    static constexpr const char* CLASS_JAVA_VK_PUSH_NOTIFICATION = "plugins.pushnotification.VKPushNotification";
    static constexpr const char* CLASS_JAVA_VK_LOCAL_NOTIFICATION = "plugins.pushnotification.VKLocalNotification";

    using Payloads = std::optional<std::vector<PushNotificationData>>;

    /// With the registration id, which is empty when registration failed.
    static Event<const std::string&>& onPushNotificationRegistration();
    /// At start-up and at every return to the foreground, also when there are no payloads.
    static Event<const Payloads&>& onNotificationOpened();

    static void AddScriptWithPluginManager();
    static void RegisterForPushNotification();
    static void RegisterForPushNotification(const std::string& gameId, const std::string& url);
    static void UpdateNotificationConfigData();
    static void SetPushNotificationState(bool val);
    static bool IsPushNotificationEnabled();
    static bool IsNotificationEnabled();
    static MaybeText GetPushNotificationToken();

    static void SetIsGameInBackground(bool value);
    static void ClearAllNotifications();
    static void GetPendingPushData();
    static Payloads GetDeveloperDataOfNotifications();

    /// `timeInMillis` is the delay. An empty channel name is filled in.
    static void ScheduleLocalNotification(PushNotificationData& pushData, std::int64_t timeInMillis,
                                          const std::string& imagePathInStreamingAsset = "");
    static void CancelLocalNotification(int id);
    /// Calls back with a packed image as JPEG, or with none.
    static Routine ReadImageFromPackedFolder(std::string imagePath, std::function<void(const MaybeText&)> callback);

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    static void OnPushNotificationRegistration(const std::string& regId);
};

}  // namespace wick::plugins
