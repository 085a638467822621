#include "device/java/java_classes.h"
#include "device/overlay/toast.h"
#include "device/stored_json.h"
#include "plugins/root/plugins_manager.h"
#include "plugins/services/notifications/vk_push_notification.h"
#include "plugins/util/json_helper.h"

namespace wick::device {
namespace {

using plugins::VKPushNotification;
using Arguments = const JsonValue&;

constexpr const char* kScheduleKey = "localNotifications";
constexpr const char* kPushEnabledKey = "pushEnabled";

struct Scheduled {
    int id = 0;
    std::int64_t dueMillis = 0;  // UTC
    std::string text;

    RECORD_FIELDS(id, dueMillis, text)
};

// Nothing runs while the game is closed, so what fell due meanwhile is dropped, as the player has come back anyway.
class Schedule {
public:
    Schedule() {
        entries =
            plugins::JsonHelper::DeserializeObject<Entries>(DeviceRecord()[kScheduleKey].Dump()).value_or(entries);
        RemoveIf(IsDue);
        FindEarliestDue();
    }

    void Add(const Scheduled& entry) {
        Cancel(entry.id);
        entries.push_back(entry);
        Store();
    }
    void Cancel(int id) {
        RemoveIf([id](const Scheduled& entry) { return entry.id == id; });
    }
    void DropDue() { RemoveIf(IsDue); }
    void ShowNextDue() {
        if (entries.empty()) return;
        const std::int64_t now = Clock::UtcNow().millis;  // once a frame, not once an entry
        if (now < earliestDue) return;
        const auto due = std::ranges::find_if(entries, [now](const Scheduled& entry) { return IsDueAt(entry, now); });
        if (due == entries.end()) return;
        ShowToast(due->text, true);
        Cancel(due->id);
    }

private:
    using Entries = std::vector<Scheduled>;

    static bool IsDueAt(const Scheduled& entry, std::int64_t nowMillis) { return entry.dueMillis <= nowMillis; }
    static bool IsDue(const Scheduled& entry) { return IsDueAt(entry, Clock::UtcNow().millis); }
    void RemoveIf(const std::function<bool(const Scheduled&)>& matches) {
        if (std::erase_if(entries, matches) > 0) Store();
    }
    // Every change to the entries is stored, so this is where the earliest due time is worked out again.
    void Store() {
        DeviceRecord().Set(kScheduleKey, ToJson(entries));
        FindEarliestDue();
    }
    void FindEarliestDue() {
        if (!entries.empty()) earliestDue = std::ranges::min(entries, {}, &Scheduled::dueMillis).dueMillis;
    }

    Entries entries;
    // The earliest of the entries' due times, so that a frame before it reads none of them. Meaningless while there
    // are no entries.
    std::int64_t earliestDue = 0;
};

void ScheduleLocalNotification(Arguments arguments) {
    const auto data = FromJsonText<plugins::PushNotificationData>(arguments[1].AsString());
    const std::string heading = plugins::IsEmpty(data.title) ? "" : *data.title + "\n";
    PerRun<Schedule>().Add(
        {data.pnid, Clock::UtcNow().millis + arguments[2].AsLong(), heading + data.message.value_or("")});
}

// There is no push service, so registration fails unless a token is set.
std::string PushToken() {
    return DeviceSettings::Get("pushToken");
}

void Register() {
    AnswerByMessage(plugins::PluginsManager::NAME_VK_PLUGINS_MANAGER, "OnPushNotificationRegistration", PushToken());
}

// As when the game is opened from a notification, the payload is handed over once.
std::string TakePayload() {
    std::string payload = DeviceSettings::Get("pushPayload");
    DeviceSettings::Set("pushPayload", "");
    return payload;
}

}  // namespace

void InstallNotifications() {
    JavaClass(VKPushNotification::CLASS_JAVA_VK_PUSH_NOTIFICATION)
        .Accepts("setIsGameInBackground")
        .Accepts("updateNotificationConfigData")
        .Method("clearNotifications", [] { PerRun<Schedule>().DropDue(); })
        .Method("setPushNotificationState", [](Arguments state) { DeviceRecord().Set(kPushEnabledKey, state[1]); })
        .Method("isNotificationEnabled", [] { return DeviceRecord()[kPushEnabledKey] == JsonValue(true); })
        .Method("registerForGCM", Register)
        .Method("registerForADM", Register)
        .Method("getPushNotificationToken", PushToken)
        .Method("getSavedPushPayloadData", TakePayload);
    JavaClass(VKPushNotification::CLASS_JAVA_VK_LOCAL_NOTIFICATION)
        .Method("scheduleLocalNotification", ScheduleLocalNotification)
        .Method("cancelLocalNotification", [](Arguments id) { PerRun<Schedule>().Cancel(id[1].AsInt()); });
    OnPhase(Phase::AfterFrame).Add([] { PerRun<Schedule>().ShowNextDue(); });
}

}  // namespace wick::device
