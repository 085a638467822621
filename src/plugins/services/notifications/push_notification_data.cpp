#include "plugins/services/notifications/push_notification_data.h"

#include "plugins/util/json_helper.h"

namespace wick::plugins {

std::optional<std::vector<PushNotificationData>> PushNotificationData::ParseJson(const MaybeText& data) {
    return JsonHelper::DeserializeObject<std::vector<PushNotificationData>>(data);
}

std::string PushNotificationData::ToJsonString() const {
    JsonValue json = ToJson(*this, Absent::LeaveOut);
    if (pushData) json.Set("DataForDeveloper", *pushData);
    return json.Set("IsLocalNotification", isLocalNotification).Dump();
}

}  // namespace wick::plugins
